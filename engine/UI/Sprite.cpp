/*
 * Makes sprites from emoji, model portraits, picture files or box styles, all by way of a Recipe.
 * The constructor turns the recipe into a `draw` function, which is left empty for a box and is
 * not run until pixels are wanted. Region runs it once and keeps the place in the picture atlas,
 * while DrawPixels runs it at each call. Size, region and the mark of an attempt are filled in
 * lazily from const methods.
 */
#include "engine/UI/Sprite.h"

#include "engine/Assets/Asset.h"
#include "engine/Assets/Assets.h"
#include "engine/Assets/Model.h"
#include "engine/Assets/UnusedAssets.h"
#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Render/Portrait.h"
#include "engine/UI/Pictures/Emoji.h"

namespace Engine {

namespace {

constexpr std::string_view PortraitPrefix = "model:";
constexpr Vec2 DefaultSize{256.f};
/// Drawings are made with more pixels than their native size, for screens finer than the reference.
constexpr int DrawingDensity = 2;
constexpr int LargestDenseDrawing = 512;

Bitmap ReadDensely(const std::string& file) {
    Bitmap native = Bitmap::Read(file);
    // An `.svg` of 300 by 200 is drawn at 600 by 400, but one of 600 by 200 stays as it is, and so
    // does any other kind of file.
    const bool asItIs = !file.ends_with(".svg") || std::max(native.Width(), native.Height()) > LargestDenseDrawing;
    return asItIs ? native : Bitmap::Read(file, native.Size() * DrawingDensity);
}

}  // namespace

struct Sprite::Recipe {
    std::string emoji;
    std::string picture;
    Asset<Model> model;
    std::optional<BoxStyle> box;
    std::optional<Vec2> size;
    Vec4 border{0.f};
    float turn = PortraitPose().turn;
    float pitch = PortraitPose().pitch;
    float zoom = PortraitPose().zoom;
    Vec2 focus = PortraitPose().focus;
    bool scenery = PortraitPose().scenery;
    ENGINE_RECORD(emoji, picture, model, box, size, border, turn, pitch, zoom, focus, scenery)

    void Validate(const FieldReader& in) const {
        // Adds up the sources that are present, so both none and two are refused.
        const int sources = !emoji.empty() + !picture.empty() + static_cast<bool>(model) + box.has_value();
        if (sources != 1) in.Fail("a picture needs just one of emoji, picture, model and box");
        if (size && (size->x < 1 || size->y < 1 || size->x > Atlas::Side || size->y > Atlas::Side)) {
            in.Fail("a picture's sides must be from 1 to 2048");
        }
    }
};

// The order decides: an emoji, then a portrait, then a recipe file, and whatever is left is taken
// as a picture file. A recipe therefore wins over a drawing of the same name.
Sprite Sprite::Load(const std::string& path) {
    const std::string recipeFile = "pictures/" + path + ".json";
    Recipe recipe;
    // Bytes from 0x80 up begin a character outside ASCII. Without the cast a signed char would be
    // negative and never pass.
    if (!path.empty() && static_cast<unsigned char>(path.front()) >= 0x80) {
        recipe.emoji = path;
    } else if (path.starts_with(PortraitPrefix)) {
        recipe.model = Asset<Model>::Load(path.substr(PortraitPrefix.size()));
    } else if (Assets::Locate(recipeFile)) {
        FieldReader(Assets::ReadJson(recipeFile), ReadContext(recipeFile)).Read(recipe);
    } else {
        recipe.picture = path;
    }
    Sprite sprite(recipe);
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    sprite.name = path.substr(path.rfind('/') + 1);
    return sprite;
}

bool Sprite::Exists(const std::string& path) {
    const auto isThere = [&path](const char* ending) {
        return Assets::Locate("pictures/" + path + ending).has_value();
    };
    return isThere(".json") || isThere(".svg") || isThere(".png");
}

Sprite Sprite::Parse(const FieldReader& in) {
    const auto recipe = in.As<Recipe>();
    // The constructor throws a DataError for text that is not an emoji; its message is passed on
    // through the reader.
    try {
        return Sprite(recipe);
    } catch (const DataError& error) {
        in.Fail(error.what());
    }
}

// The size is read in the initializer list, before the body moves the pixels into the function.
Sprite::Sprite(std::string name, Bitmap pixels) : name(std::move(name)), size(pixels.Size()) {
    draw = [pixels = std::move(pixels)] { return pixels; };
}

Sprite::Sprite(const Recipe& recipe) : border(recipe.border), box(recipe.box), size(recipe.size) {
    if (!recipe.picture.empty()) {
        file = Bitmap::Locate(recipe.picture);
        // Captures a copy of the path and not `this`, so the function still works in a copied or
        // moved sprite.
        draw = [file = file] { return ReadDensely(file); };
    } else if (!recipe.emoji.empty()) {
        size = size.value_or(Vec2(Emoji::Side));
        // The glyph is looked up now, so a wrong emoji fails on loading and not on drawing.
        draw = [glyph = Emoji::Find(recipe.emoji)] { return Emoji::Draw(*glyph.face, glyph.index); };
    } else {
        size = size.value_or(DefaultSize);
    }
    // Comes after the branches above because it needs the size they fill in. That size is also the
    // portrait's resolution in pixels.
    if (recipe.model) {
        const PortraitPose pose{recipe.turn, recipe.pitch, recipe.zoom, recipe.focus, recipe.scenery};
        draw = [model = recipe.model, pixels = glm::ivec2(*size), pose] { return DrawPortrait(*model, pixels, pose); };
    }
}

Vec2 Sprite::Size() const {
    // Only a picture file without a given size gets here. This is the file's native size, even if
    // it is drawn more densely.
    if (!size) size = Bitmap::Read(file).Size();
    return *size;
}

Bitmap Sprite::DrawPixels() const {
    if (!draw) throw std::logic_error("The sprite \"" + name + "\" is a box and has no pixels.");
    return draw();
}

std::optional<PictureRegion> Sprite::Region() const {
    if (!tried && draw) {
        // Set before drawing, so a failure is not repeated at each call. A copy of the sprite made
        // earlier has its own mark and adds its pixels again.
        tried = true;
        // The atlas never gives room back.
        NeverRelease(typeid(Sprite));
        Guarded(name, [this] { region = Global<PictureAtlas>().Add(draw()); });
    }
    return region;
}

}  // namespace Engine
