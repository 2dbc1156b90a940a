#pragma once

#include <string>
#include <vector>

#include "engine/Core/Fields.h"

namespace Quillbarn::UIv2 {

/// Says which class a prefix in an object's name stands for.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;
    ENGINE_RECORD(Key, ClassName, Namespace)
};

/// The settings of the authoring side's generator of view code. The game itself does not read them.
class UIGeneratorSettings {
public:
    /// Null, after an error line, when there are none.
    static const UIGeneratorSettings* Instance();

    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

private:
    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;
    ENGINE_RECORD(_tokenDataList, _ignoreTokenList)
};

}  // namespace Quillbarn::UIv2
