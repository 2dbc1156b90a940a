/*
 * Defines the row type behind the remote configuration and the keys by which code asks for its
 * rows. A key constant goes to DataBase::Get or to one of the RemoteConfigTo functions, which find
 * the row in the table's key index. The constants create no rows: what the table does not hold
 * reads as missing.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/Statics/Model/Data.h"

namespace Quillbarn::Statics {

/// One remote-configuration value. The table ships the defaults; the refresh at start-up overwrites them in place.
struct RemoteConfig : Data {
    // Parser compares the incoming table name with this text exactly, so a change here must be
    // matched in the version list, or the table is skipped without an error.
    static constexpr std::string_view TableName = "RemoteConfig";

    // Each constant has to equal the key column of its row, letter for letter.
    static constexpr std::string_view IS_ON = "IS_ON";
    static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr std::string_view IS_START_LV = "IS_START_LV";
    static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
    static constexpr std::string_view IS_ITV_A = "IS_ITV_A";
    static constexpr std::string_view IS_ITV_A_ON = "IS_ITV_A_ON";
    static constexpr std::string_view PD_ON = "PD_ON";
    static constexpr std::string_view PD_INTERVAL = "PD_INTERVAL";
    static constexpr std::string_view AO_MV = "AO_MV";
    static constexpr std::string_view ADS_NR = "ADS_NR";
    static constexpr std::string_view USPATH_A = "USPATH_A";
    static constexpr std::string_view USPATH_I = "USPATH_I";
    static constexpr std::string_view DISWP_G_ID = "DISWP_G_ID";
    static constexpr std::string_view DISWP_P_I = "DISWP_P_I";
    static constexpr std::string_view DISWP_P_A = "DISWP_P_A";
    static constexpr std::string_view ANZU_ON_A = "ANZU_ON_A";
    static constexpr std::string_view ANZU_ON_I = "ANZU_ON_I";
    static constexpr std::string_view SNS_A_ON = "SNS_A_ON";
    static constexpr std::string_view SNS_I_ON = "SNS_I_ON";
    static constexpr std::string_view SNS_A_I = "SNS_A_I";
    static constexpr std::string_view SNS_A_T = "SNS_A_T";
    static constexpr std::string_view SNS_A_Y = "SNS_A_Y";
    static constexpr std::string_view SNS_I_I = "SNS_I_I";
    static constexpr std::string_view SNS_I_T = "SNS_I_T";
    static constexpr std::string_view SNS_I_Y = "SNS_I_Y";
    // These six repeat the six SNS keys above with a suffix, but each is looked up as a row of its
    // own.
    static constexpr std::string_view SNS_A_I_RA = "SNS_A_I_RA";
    static constexpr std::string_view SNS_A_T_RA = "SNS_A_T_RA";
    static constexpr std::string_view SNS_A_Y_RA = "SNS_A_Y_RA";
    static constexpr std::string_view SNS_I_I_RA = "SNS_I_I_RA";
    static constexpr std::string_view SNS_I_T_RA = "SNS_I_T_RA";
    static constexpr std::string_view SNS_I_Y_RA = "SNS_I_Y_RA";
    static constexpr std::string_view AB_INVEN_ON = "AB_INVEN_ON";
    static constexpr std::string_view FS_SNS_TIME_BUTTON = "FS_SNS_TIME_BUTTON";
    static constexpr std::string_view FS_SNS_TIME_POPUP = "FS_SNS_TIME_POPUP";
    static constexpr std::string_view FS_ADS_INV_TIME = "FS_ADS_INV_TIME";
    static constexpr std::string_view AB_RV_M_MIN = "AB_RV_M_MIN";
    static constexpr std::string_view AB_RV_M_MAX = "AB_RV_M_MAX";
    static constexpr std::string_view AB_RV_INTERVAL = "AB_RV_INTERVAL";

    // Text for every kind of setting; the reader chooses the type. "30" can be read as the text,
    // as the int 30 or as the float 30.
    std::string value;
    // The inherited id and key are listed too: a row whose key stays empty does not join the key
    // index and cannot be found by key.
    ENGINE_RECORD(id, key, value)
};

}  // namespace Quillbarn::Statics
