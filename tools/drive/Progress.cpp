#include "tools/drive/Progress.h"

namespace Drive {

Progress CurrentProgress() {
    return {};
}

}  // namespace Drive
