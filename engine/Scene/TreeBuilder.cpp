/*
 * Turns a JSON tree into objects and components in two passes. The constructor walks the records,
 * makes the objects and components, and queues the JSON of each component in pending; Finish then
 * reads the queue in order, so a later record overwrites what an earlier one set. Templates and
 * included scenes are applied to an object before its own members, which makes those members
 * overrides. The queue holds raw pointers into the documents, which must therefore outlive Finish.
 */
#include "engine/Scene/TreeBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Assets/Assets.h"
#include "engine/Assets/UnusedAssets.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/ObjectContext.h"

namespace Engine {
namespace {

/// Nested repeats multiply; this stops a slip of the pen before it fills the memory.
constexpr int MostObjects = 50'000;

Pose PoseOf(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void SetPose(Object& object, const Pose& pose) {
    object.SetLocalPosition(pose.at);
    object.SetLocalRotation(pose.turn);
    object.SetLocalScale(pose.scale);
}

/// An object without a name takes its template's.
std::string NameOf(const FieldReader& record) {
    // The first key present wins, and only the part after its last slash counts: a template
    // "props/Crate" gives "Crate". Without a slash, npos + 1 wraps to 0 and the whole text is
    // kept.
    for (const char* key : {"name", "template", "include"}) {
        if (const auto member = record.Find(key)) return member->Text().substr(member->Text().rfind('/') + 1);
    }
    return "Object";
}

const ComponentType& TypeNamedBy(const FieldReader& member) {
    const auto& types = ComponentType::Named(member.Key());
    if (types.empty()) member.Fail("no such component or property");
    if (types.size() > 1) member.Fail(Text::Format("could be {0} or {1}", types[0]->name, types[1]->name));
    return *types.front();
}

/// A template's "@" search is not made once it is overridden: where the template is placed, it may find nothing.
void ReadFields(Component& component, const FieldReader& record, const std::vector<const Json*>& overrides) {
    const FieldList fields = component.Kind().fields(component);
    for (size_t i = 0; i < record.MemberCount(); ++i) {
        const FieldReader member = record.Member(i);
        // If a template sets "target" to "@Door" and a later record sets it to "@Gate", only
        // "@Gate" is searched for. Plain values are read even when overridden, as the later record
        // simply overwrites them.
        const auto setsIt = [&member](const Json* later) { return later->contains(member.Key()); };
        const bool isSearch = member.IsText() && member.Text().starts_with('@');
        if (!isSearch || std::ranges::none_of(overrides, setsIt)) fields.ReadMember(member);
    }
}

}  // namespace

Document Document::Load(const std::string& file) {
    // Builders keep raw pointers to loaded documents while they load others, so a document must
    // not be released in between.
    NeverRelease(typeid(Document));
    return {file, std::make_shared<Json>(Assets::ReadJson(file))};
}

Document Document::FromText(std::string_view text, std::string file) {
    // Parsed first, because the next line moves the name away.
    auto json = std::make_shared<Json>(ParseJson(text, file));
    return {std::move(file), std::move(json)};
}

TreeBuilder::TreeBuilder(const Document& document, std::string rootName)
    : root(world.NewObject(std::move(rootName), nullptr)), including{&document} {
    // The destructor does not run for a constructor that throws, so the half-built tree is
    // discarded here.
    try {
        Apply(root, *document.json, document);
    } catch (...) {
        world.Discard(root);
        throw;
    }
}

TreeBuilder::~TreeBuilder() {
    if (!finished) world.Discard(root);
}

Object& TreeBuilder::Finish() {
    // The records of each component that are still to be read. Dropping the front one at each turn
    // leaves just the later ones: with records A, B and C, reading A sees B and C, and reading C
    // sees none.
    std::unordered_map<const Component*, std::vector<const Json*>> unread;
    for (const PendingFields& entry : pending) unread[entry.component.Get()].push_back(entry.json);

    for (const PendingFields& entry : pending) {
        // The component was removed by an override after its record had been queued.
        if (!entry.component) continue;
        Component& component = *entry.component;
        const ObjectContext context(entry.document->file, component.Object(), component.Kind().name);
        std::vector<const Json*>& later = unread[&component];
        later.erase(later.begin());
        ReadFields(component, FieldReader(*entry.json, context), later);
    }
    finished = true;
    return root;
}

void TreeBuilder::Apply(Object& object, const Json& json, const Document& document) {
    const ObjectContext context(document.file, object);
    const FieldReader record(json, context);
    // A document or record that is a bare list has children and nothing else.
    if (record.IsList()) return AddChildren(object, record, document);

    // Files go first, so that the pose they give is the starting point for this record's pose, and
    // their components are there for its members to match.
    if (const auto base = record.Find("template")) ApplyFile(object, *base, "templates");
    if (const auto base = record.Find("include")) ApplyFile(object, *base, "scenes");
    SetPose(object, ReadPose(record, PoseOf(object)));
    for (size_t i = 0; i < record.MemberCount(); ++i) ApplyMember(object, record.Member(i), document);
}

void TreeBuilder::ApplyMember(Object& object, const FieldReader& member, const Document& document) {
    const std::string_view key = member.Key();
    if (key == "name" || key == "template" || key == "include" || IsPoseKey(key) || IsRepeatKey(key)) return;
    if (key == "active") return object.SetActive(member.Flag());
    if (key == "tag") return object.SetTag(member.Text());
    if (key == "layer") return object.SetLayer(ReadLayer(member));
    if (key == "children") return AddChildren(object, member, document);
    if (key == "overrides") return ApplyOverrides(object, member, document);
    ApplyComponent(object, member, document);
}

void TreeBuilder::ApplyFile(Object& object, const FieldReader& member, std::string_view folder) {
    const std::string file = Text::Format("{0}/{1}.json", folder, member.Text());
    const Document* document = nullptr;
    try {
        document = Asset<Document>::Load(file).Get();
        // The list holds just the chain of files now open. A template may thus be used twice side
        // by side, while A within B within A fails instead of recursing without end.
        if (std::ranges::count(including, document) > 0) throw DataError(file + " contains itself");
    } catch (const DataError& error) {
        member.Fail(error.what());
    }
    including.push_back(document);
    // Outside the try, so a fault inside the file keeps its own context and is not reported again
    // as this member's.
    Apply(object, *document->json, *document);
    including.pop_back();
}

void TreeBuilder::AddChildren(Object& parent, const FieldReader& list, const Document& document) {
    for (size_t i = 0; i < list.ElementCount(); ++i) {
        const FieldReader record = list.Element(i);
        // Built before the placements are read, since they start from the pose that its template
        // may give.
        Object& first = NewChild(parent, record, document);
        const std::vector<Pose> poses = ReadPlacements(record, PoseOf(first));
        // Copied before any renaming: three placements of "Post" become "Post1", "Post2" and
        // "Post3", where reading the name again would give "Post12".
        const std::string name = first.Name();
        for (size_t copy = 0; copy < poses.size(); ++copy) {
            Object& object = copy == 0 ? first : NewChild(parent, record, document);
            SetPose(object, poses[copy]);
            if (poses.size() > 1) object.SetName(name + Text::Of(copy + 1));
        }
    }
}

Object& TreeBuilder::NewChild(Object& parent, const FieldReader& record, const Document& document) {
    // Objects from templates count too, and so do those removed later. A repeat of 300 with 200
    // children each would need 60,300 and stops before the 50,001st is made.
    if (++objectCount > MostObjects) record.Fail(Text::Format("more than {0} objects", MostObjects));
    Object& child = world.NewObject(NameOf(record), &parent);
    // Inherited before the record is applied, so that its own "layer" can replace it.
    child.SetLayer(parent.Layer());
    Apply(child, record.Tree(), document);
    return child;
}

void TreeBuilder::ApplyOverrides(Object& object, const FieldReader& table, const Document& document) {
    for (size_t i = 0; i < table.MemberCount(); ++i) {
        const FieldReader entry = table.Member(i);
        Object* inner = object.Find(entry.Key());
        if (!inner) inner = FindByTail(entry, object, entry.Key());
        // A match by tail could be the object itself or lie outside it; an override may only reach
        // what is strictly inside.
        if (!inner || inner == &object || !inner->IsInside(object)) entry.Fail("no such object inside this one");
        if (entry.IsNull()) {
            // Records already queued for its components stay in pending, and Finish passes over
            // them.
            world.Discard(*inner);
            continue;
        }
        // ApplyMember ignores "name", so renaming has to happen here.
        if (const auto name = entry.IsRecord() ? entry.Find("name") : std::nullopt) inner->SetName(name->Text());
        Apply(*inner, entry.Tree(), document);
    }
}

// A list stands for several components of one type, matched in order with those that the object has.
void TreeBuilder::ApplyComponent(Object& object, const FieldReader& member, const Document& document) {
    const ComponentType& type = TypeNamedBy(member);
    // A copy, because Discard erases from the object's own list during the loop below.
    std::vector<Component*> present = object.Components();
    std::erase_if(present, [&type](const Component* component) { return &component->Kind() != &type; });
    if (member.IsNull()) {
        if (present.empty()) member.Fail("there is no such component to remove");
        for (Component* component : present) world.Discard(*component);
        return;
    }
    for (size_t i = 0; i < (member.IsList() ? member.ElementCount() : 1); ++i) {
        // With two present and a list of three, the first two records go to those two and the
        // third makes a new component. A shorter list leaves the rest as they are.
        Component& component = i < present.size() ? *present[i] : world.NewComponent(object, type);
        pending.push_back({component, member.IsList() ? &member.Element(i).Tree() : &member.Tree(), &document});
    }
}

}  // namespace Engine
