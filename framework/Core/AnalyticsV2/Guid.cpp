#include "framework/Core/AnalyticsV2/Guid.h"

#include <random>

namespace Quillbarn::Analytics {

std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

}  // namespace Quillbarn::Analytics
