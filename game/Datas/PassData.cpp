/*
 * Parses the rows afresh from their JSON text at each call; a missing or empty text gives no rows.
 */
#include "game/Datas/PassData.h"

using namespace Engine;

std::vector<PassDataItem> PassData::ClaimedRows() const {
    std::vector<PassDataItem> rows;
    if (DataItemList && !DataItemList->empty()) {
        FromJson(*DataItemList, rows, ReadContext("the claimed pass rows", ReadContext::Stored));
    }
    return rows;
}
