/*
 * Turns a skeleton's JSON file and its atlas into one `SkeletonData`, with names resolved to list
 * indices, lengths scaled and attachments placed as quads. `SkeletonData::load` parses the text,
 * loads the atlas and runs a `SkeletonReader` over the document. The reader fills `data` section
 * by section, and its getters give defaults where a member is absent. Problems meet in `_fail`,
 * which keeps the first, so `load` asks for the problem after `read` and hands the data on only if
 * there is none.
 */
#include <rapidjson/document.h>

#include <charconv>
#include <functional>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/FileUtils.h"

namespace {

using Json = rapidjson::Value;

/// Builds skeleton data from a JSON document. It notes the first problem and reads on with defaults, so that no step
/// has to check the one before; the data is then of no use.
class SkeletonReader {
public:
    SkeletonReader(const SkeletonAtlas& atlas, float scale) : atlas(atlas), scale(scale) {}

    // The order matters: slots look up bones, skins look up slots and animations look up both,
    // each in a list that must already be full. Call it once per reader, as the result is moved
    // out.
    SkeletonData read(const Json& root) {
        for (const Json& bone : _list(root, "bones")) _readBone(bone);
        if (data.bones.empty()) _fail("there are no bones");
        for (const Json& slot : _list(root, "slots")) _readSlot(slot);
        for (const auto& [name, skin] : _members(_member(root, "skins"))) _readSkin(name.GetString(), skin);
        for (const auto& [name, animation] : _members(_member(root, "animations"))) {
            _readAnimation(name.GetString(), animation);
        }
        // Looked up without `_indexOf`, so a skeleton that has no default skin is not a problem.
        data.defaultSkin = SkeletonData::indexOf(data.skins, "default");
        return std::move(data);
    }

    const std::string& getProblem() const { return problem; }

private:
    void _readBone(const Json& json) {
        const std::string parent = _text(json, "parent");
        // The parent is looked up before this bone is added, so it can only be an earlier one.
        // `SkeletonPose::resolve` relies on parents coming first. A bone that names no parent is a
        // root.
        const int parentIndex = parent.empty() ? SkeletonData::kNone : _indexOf(data.bones, parent);
        data.bones.push_back({_text(json, "name"), parentIndex, _placement(json)});
    }

    void _readSlot(const Json& json) {
        data.slots.push_back(
            {_text(json, "name"), _indexOf(data.bones, _text(json, "bone")), _text(json, "attachment"), _color(json)});
    }

    void _readSkin(const std::string& name, const Json& json) {
        SkeletonData::Skin skin{name, {}};
        // One entry per slot, even for slots this skin leaves empty, so that a slot's index works
        // in every skin.
        skin.attachmentsBySlot.resize(data.slots.size());
        for (const auto& [slotName, attachments] : _members(json)) {
            const int slot = _indexOf(data.slots, slotName.GetString());
            // `_indexOf` has noted the problem by now; `kNone` must not be used as an index below.
            if (slot == SkeletonData::kNone) return;
            for (const auto& [key, attachment] : _members(attachments)) {
                skin.attachmentsBySlot[slot][key.GetString()] = _attachment(key.GetString(), attachment);
            }
        }
        data.skins.push_back(std::move(skin));
    }

    SkeletonData::Attachment _attachment(const std::string& name, const Json& json) {
        // The key doubles as the region's name unless a path is given.
        const std::string path = _text(json, "path", name);
        const SkeletonAtlas::Region* region = atlas.find(path);
        if (!region) {
            _fail("the atlas has no region " + path);
            return {};
        }
        const Size full = region->getFullSize();
        BonePlacement placement = _placement(json);
        // Stretches the region to the size the skeleton asks for. With a scale of 0.5, a width of
        // 200 and a region 100 wide, the factor is 0.5 * 200 / 100 = 1. Without a width it is just
        // the scale.
        placement.scale.x *= scale * _number(json, "width", full.width) / full.width;
        placement.scale.y *= scale * _number(json, "height", full.height) / full.height;

        Quad quad = region->toQuad();
        // Bakes the attachment's own placement into the corners. Its position was already scaled
        // by `_placement`.
        quad.transform(placement.toAffine());
        return {region->page, quad};
    }

    void _readAnimation(const std::string& name, const Json& json) {
        // These readers set what an absent value means: no turn, no move, or a factor of 1. Only
        // moves are lengths, so only they take the scale.
        const auto angle = [this](const Json& key) { return _number(key, "angle", 0); };
        const auto move = [this](const Json& key) { return _pair(key, "x", "y", 0) * scale; };
        const auto factors = [this](const Json& key) { return _pair(key, "x", "y", 1); };
        const auto attachment = [this](const Json& key) { return _text(key, "name"); };

        // The reference stays good because no other animation is added until this one is read.
        // `_keys` reaches the same one through `back()`.
        SkeletonData::Animation& animation = data.animations.emplace_back();
        animation.name = name;
        for (const auto& [bone, timelines] : _members(_member(json, "bones"))) {
            animation.bones.push_back({_indexOf(data.bones, bone.GetString()), _keys<float>(timelines, "rotate", angle),
                                       _keys<Vec2>(timelines, "translate", move),
                                       _keys<Vec2>(timelines, "scale", factors)});
        }
        for (const auto& [slot, timelines] : _members(_member(json, "slots"))) {
            animation.slots.push_back(
                {_indexOf(data.slots, slot.GetString()), _keys<std::string>(timelines, "attachment", attachment)});
        }
    }

    /// Reads one timeline of the newest animation, and lengthens that to hold it.
    template <typename T, typename ReadValue>
    std::vector<SkeletonData::Key<T>> _keys(const Json& timelines, const char* kind, ReadValue readValue) {
        SkeletonData::Animation& animation = data.animations.back();
        std::vector<SkeletonData::Key<T>> keys;
        for (const Json& key : _list(timelines, kind)) {
            const float time = _number(key, "time", 0);
            // `sample` in the pose code searches keys by time and needs them sorted. Times of 0,
            // 0.5, 0.5 pass, while 0, 0.5, 0.4 or a negative first time fail.
            if (time < (keys.empty() ? 0 : keys.back().time)) _fail("keys out of order in " + animation.name);
            keys.push_back({time, readValue(key), _curve(_member(key, "curve"))});
            // The longest timeline decides: if the rotation ends at 0.8 and the translation at
            // 1.2, the animation lasts 1.2.
            animation.duration = std::max(animation.duration, time);
        }
        return keys;
    }

    KeyCurve _curve(const Json& json) {
        if (json.IsNull()) return {};
        if (json == "stepped") return {KeyCurve::Type::Stepped, {}, {}};
        // The size and the types are checked first, since the getters below may only be called on
        // numbers that exist.
        if (json.IsArray() && json.Size() == 4 && std::all_of(json.Begin(), json.End(), std::mem_fn(&Json::IsNumber))) {
            return {KeyCurve::Type::Bezier,
                    {json[0].GetFloat(), json[1].GetFloat()},
                    {json[2].GetFloat(), json[3].GetFloat()}};
        }
        _fail("a curve is neither \"stepped\" nor four numbers");
        return {};
    }

    BonePlacement _placement(const Json& json) {
        return {_pair(json, "x", "y", 0) * scale, _number(json, "rotation", 0), _pair(json, "scaleX", "scaleY", 1)};
    }

    Color4B _color(const Json& json) {
        const std::string digits = _text(json, "color", "ffffffff");
        const char* end = digits.data() + digits.size();
        std::uint32_t rgba = 0;
        // Parsing stops at the first character that is no hexadecimal digit, which leaves `ptr`
        // short of the end. Eight digits fill the 32 bits exactly, so the value cannot overflow.
        if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
            _fail("the colour " + digits + " is not eight hexadecimal digits");
        }
        // The cast keeps the lowest eight bits after the shift: "ff800040" gives 255, 128, 0 and
        // 64.
        const auto byte = [&](int shift) { return static_cast<uint8_t>(rgba >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    template <typename Named>
    int _indexOf(const std::vector<Named>& list, const std::string& name) {
        const int index = SkeletonData::indexOf(list, name);
        if (index == SkeletonData::kNone) _fail("no bone or slot named '" + name + "' comes before its use");
        return index;
    }

    // Each getter takes a missing or null member for its default, and any other wrong type for a problem.

    const Json& _member(const Json& object, const char* name) {
        static const Json missing;
        // A null object yields another null without complaint, so lookups can be chained through
        // sections that are absent.
        if (!_is(object, object.IsObject(), "an object")) return missing;
        const auto found = object.FindMember(name);
        return found == object.MemberEnd() ? missing : found->value;
    }

    Json::ConstObject _members(const Json& json) {
        // Static because the returned view refers to it after the call has ended.
        static const Json empty(rapidjson::kObjectType);
        return (_is(json, json.IsObject(), "an object") ? json : empty).GetObject();
    }

    Json::ConstArray _list(const Json& object, const char* name) {
        static const Json empty(rapidjson::kArrayType);
        const Json& json = _member(object, name);
        return (_is(json, json.IsArray(), name) ? json : empty).GetArray();
    }

    float _number(const Json& object, const char* name, float fallback) {
        const Json& json = _member(object, name);
        // Values of a billion or more count as a wrong type, so 2e9 is noted as a problem and read
        // as the fallback. The type test comes first, as `GetDouble` needs a number.
        return _is(json, json.IsNumber() && std::abs(json.GetDouble()) < 1e9, name) ? json.GetFloat() : fallback;
    }

    Vec2 _pair(const Json& object, const char* xName, const char* yName, float fallback) {
        return {_number(object, xName, fallback), _number(object, yName, fallback)};
    }

    std::string _text(const Json& object, const char* name, const std::string& fallback = "") {
        const Json& json = _member(object, name);
        return _is(json, json.IsString(), name) ? json.GetString() : fallback;
    }

    bool _is(const Json& json, bool hasRightType, const char* wanted) {
        // Null is let through quietly, but the result is still false, which sends the caller to
        // its default.
        if (!hasRightType && !json.IsNull()) _fail(std::string("a wrong kind of value stands for ") + wanted);
        return hasRightType;
    }

    void _fail(const std::string& reason) {
        if (problem.empty()) problem = reason;
    }

    const SkeletonAtlas& atlas;
    const float scale;
    SkeletonData data;
    std::string problem;
};

}  // namespace

std::optional<SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    const std::optional<std::string> text = FileUtils::getInstance()->readFile(jsonFile);
    rapidjson::Document document;
    // The iterative parser keeps its state off the call stack, so deeply nested input cannot
    // exhaust that.
    if (!text || document.Parse<rapidjson::kParseIterativeFlag>(text->c_str()).HasParseError()) {
        Log::error("Skeleton: {}: {}", jsonFile, text ? "not valid JSON" : "the file is missing");
        return std::nullopt;
    }
    const std::optional<SkeletonAtlas> atlas = SkeletonAtlas::load(atlasFile);
    if (!atlas) return std::nullopt;

    // The reader only refers to the atlas, which therefore has to outlive it.
    SkeletonReader reader(*atlas, scale);
    SkeletonData data = reader.read(document);
    if (reader.getProblem().empty()) return data;
    Log::error("Skeleton: {}: {}", jsonFile, reader.getProblem());
    return std::nullopt;
}
