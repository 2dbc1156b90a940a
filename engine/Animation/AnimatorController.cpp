/*
 * Turns a controller's JSON into the indexed form that the animator runs on. Parameters are read
 * before layers, wherever they stand in the file, because conditions are resolved to parameter
 * indices at once. Unknown names, malformed conditions and layers without a fallback are refused
 * here, which lets the animator index and follow clips without checking again.
 */
#include "engine/Animation/AnimatorController.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"

namespace Engine {
namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

// A state as the file spells it, with names still in text: `then` may name a state further down,
// which has no index until the whole layer is read.
struct WrittenState {
    std::string name, speedBy, then;
    Asset<Clip> clip;
    std::vector<std::string> when, until;
    float fade = Controller::State().fade;
    float speed = 1.f;
    bool once = false;
    bool hold = false;
    ENGINE_RECORD(name, clip, when, until, fade, speed, speedBy, then, once, hold)
};

// Gives the first match. An unknown name ends in `Fail`, so callers never get an index that means
// "none".
template <class Named>
int IndexOf(const FieldReader& in, const std::vector<Named>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    in.Fail(Text::Format("nothing is called \"{0}\"", name));
}

/// The way that its first value is written gives a parameter its type.
Controller::Parameter ReadParameter(const FieldReader& in) {
    Controller::Parameter parameter{std::string(in.Key()), AnimatorParameter::IdOf(in.Key())};
    if (in.IsFlag()) {
        parameter.initial = in.Flag() ? 1.f : 0.f;
    } else if (in.IsNumber()) {
        // The decimal point decides: 1 makes an Integer and 1.0 a Float. It matters because the
        // animator finds a parameter only if the setter's type matches too, so `SetFloat` does not
        // reach one written as 1.
        parameter.type = in.Tree().is_number_float() ? Controller::Type::Float : Controller::Type::Integer;
        in.Read(parameter.initial);
    } else if (in.Text() == "trigger") {
        parameter.type = Controller::Type::Trigger;
    } else {
        in.Fail("must be true, false, a number or \"trigger\"");
    }
    return parameter;
}

/// "Flag", "!Flag", "Speed > 0.1", "Speed < 2" or "Index = 1".
Controller::Condition ReadCondition(const FieldReader& in, const Controller& controller, std::string_view text) {
    // The value stays at 0, so "!Flag" means that Flag equals 0, and a bare "Flag" further down
    // means that it is above 0. "Speed > 0.1" splits at the sign into the name "Speed" and the
    // number 0.1.
    if (text.starts_with('!')) return {IndexOf(in, controller.parameters, text.substr(1)), Test::Equal};
    const std::size_t sign = text.find_first_of("><=");
    const int parameter = IndexOf(in, controller.parameters, Text::Trim(text.substr(0, sign)));
    if (sign == std::string_view::npos) return {parameter};
    const std::optional<float> value = Text::ParseFloat(text.substr(sign + 1));
    if (!value) in.Fail(Text::Format("\"{0}\" does not end in a number", text));
    return {parameter, text[sign] == '>' ? Test::Above : text[sign] == '<' ? Test::Below : Test::Equal, *value};
}

Controller::Layer ReadLayer(const FieldReader& in, const Controller& controller) {
    const auto written = in.As<std::vector<WrittenState>>();
    Controller::Layer layer;
    for (const WrittenState& from : written) {
        // Taken before the state is added, while the layer's size is still this state's own
        // position; errors then point at the right element.
        const FieldReader place = in.Element(layer.size());
        Controller::State& state = layer.emplace_back();
        state.name = from.name;
        state.clip = from.clip;
        state.fade = from.fade;
        state.speed = from.speed;
        state.once = from.once;
        state.hold = from.hold;
        if (!from.speedBy.empty()) state.speedBy = IndexOf(place, controller.parameters, from.speedBy);
        if (!from.then.empty()) state.then = IndexOf(place, written, from.then);
        for (const std::string& text : from.until) state.until.push_back(ReadCondition(place, controller, text));
        for (const std::string& text : from.when) {
            const int parameter = state.when.emplace_back(ReadCondition(place, controller, text)).parameter;
            // Having a trigger makes the state a one-shot, which the check below relies on.
            if (controller.parameters[parameter].type == Controller::Type::Trigger) state.trigger = parameter;
        }
        // A one-shot is over when its time reaches the clip's length. A looping clip never gets
        // there, and without a clip there is no length to compare with.
        if (state.IsOneShot() && (!state.clip || state.clip->loop)) place.Fail("needs a clip that does not loop");
    }
    // The empty test must come first, as `back` needs an element. An unconditional last state
    // gives the choice something to fall back on when nothing else is called.
    if (layer.empty() || layer.back().once || !layer.back().when.empty())
        in.Fail("must end in a state without conditions");
    return layer;
}

}  // namespace

AnimatorController AnimatorController::Load(const std::string& path) {
    const ReadContext file("controllers/" + path + ".json");
    const Json json = Assets::ReadJson(file.Describe());
    return Parse(FieldReader(json, file));
}

AnimatorController AnimatorController::Parse(const FieldReader& in) {
    AnimatorController controller;
    // A first pass over the members refuses unknown keys, so a misspelt "layer" is an error and
    // not a controller that does nothing.
    for (std::size_t i = 0; i < in.MemberCount(); ++i) {
        const FieldReader member = in.Member(i);
        if (member.Key() == "glance") {
            member.Read(controller.glance);
        } else if (member.Key() != "parameters" && member.Key() != "layers") {
            member.Fail("a controller has no such setting");
        }
    }
    // Both lists are optional, and a missing one stays empty.
    const auto parameters = in.Find("parameters");
    for (std::size_t i = 0; parameters && i < parameters->MemberCount(); ++i) {
        controller.parameters.push_back(ReadParameter(parameters->Member(i)));
    }
    const auto layers = in.Find("layers");
    for (std::size_t i = 0; layers && i < layers->ElementCount(); ++i) {
        controller.layers.push_back(ReadLayer(layers->Element(i), controller));
    }
    return controller;
}

}  // namespace Engine
