#pragma once

#include <functional>
#include <string>

namespace Quillbarn::Util::Cheat {

enum class E_CheatType { Button, CheckBox, InputField, Slider, Label };

/// Runs a cheat with the status text of its row, and gives the text that a label shows.
using Execute = std::function<std::string(const std::string& status)>;

/// A registered cheat. Its row keeps a copy, so a cheat may unregister itself while it runs.
struct CheatItem {
    int Id = 0;
    std::string Name;
    std::string Description;
    Execute OnExecute;
    E_CheatType CheatType = E_CheatType::Button;
};

}  // namespace Quillbarn::Util::Cheat
