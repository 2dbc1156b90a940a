#pragma once

#include "framework/Statics/IParser.h"

namespace Quillbarn::Statics {

/// This app's tables: the remote configuration. Every other table is ignored.
class Parser : public IParser {
public:
    static constexpr std::string_view TypeName = "Quillbarn.Statics.Parser";

    bool ParseStatic(std::string_view key, std::string_view jsonString) override;
};

}  // namespace Quillbarn::Statics
