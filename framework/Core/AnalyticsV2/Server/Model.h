#pragma once

#include <string>

#include "engine/Core/Fields.h"

/// The records of the studio's collection endpoint. The fields' names and order are those on the wire.
namespace Quillbarn::Analytics::Server::Model {

/// What every record says about the device, the installation, the session and the player's progress.
struct BaseData {
    std::string date;
    std::string install_date;
    std::string country;
    int cohort = 0;       ///< Days since the installation.
    int cohort_play = 0;  ///< Days with a start, less the first.
    std::string user_id;
    std::string os;
    int session_count = 0;
    std::string version;
    int playtime_user = 0;  ///< Seconds.
    int playtime_device = 0;
    int lv_current = 0;
    int lv_max = 0;
    std::string ab_status;
    std::string ab_config;
    int dynamic_tier = 0;
    std::string bundle_id;
    std::string campaign;
    std::string traffic_source;
    std::string device_id;
    int api_v = 0;
    std::string adjust_id;
    ENGINE_RECORD(date, install_date, country, cohort, cohort_play, user_id, os, session_count, version, playtime_user,
                  playtime_device, lv_current, lv_max, ab_status, ab_config, dynamic_tier, bundle_id, campaign,
                  traffic_source, device_id, api_v, adjust_id)
};

/// The fixed part of an event's record.
using GaData = BaseData;

/// Ad revenue.
struct IaaData : BaseData {
    std::string ad_format;
    std::string placement;
    std::string ad_unit_id;
    std::string idfa;
    std::string idfv;
    std::string network;
    std::string ad_placement;
    std::string waterfall;
    float revenue = 0;
    ENGINE_FIELDS(IaaData, BaseData, ad_format, placement, ad_unit_id, idfa, idfv, network, ad_placement, waterfall,
                  revenue)
};

/// A purchase.
struct IapData : BaseData {
    std::string category;
    std::string pid;
    float price = 0;
    int count = 0;
    ENGINE_FIELDS(IapData, BaseData, category, pid, price, count)
};

}  // namespace Quillbarn::Analytics::Server::Model
