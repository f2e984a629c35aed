#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"

/// Where a bone or a picture stands on its parent.
struct BonePlacement {
    Vec2 position;
    float rotation = 0;  // degrees anticlockwise
    Vec2 scale{1, 1};

    Affine toAffine() const;
};

/// The shape of the way from one key to the next.
struct KeyCurve {
    enum class Type { Linear, Stepped, Bezier };

    Type type = Type::Linear;
    Vec2 control1;
    Vec2 control2;

    /// How far the value has come when this share of the time has passed.
    float progressAt(float share) const;
};

/// A skeleton as its files describe it; see docs/skeletons.md. Bones and slots are referred to by their index.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        BonePlacement setup;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        Color4B color{Colors::kWhite};
    };
    struct Attachment {
        RefPtr<Texture2D> page;
        Quad quad;  // in its bone's space
    };
    struct Skin {
        std::string name;
        std::vector<std::map<std::string, Attachment, std::less<>>> attachmentsBySlot;
    };

    template <typename T>
    struct Key {
        float time = 0;
        T value{};
        KeyCurve curve;
    };
    struct BoneTimelines {
        int bone = 0;
        std::vector<Key<float>> rotate;
        std::vector<Key<Vec2>> translate;
        std::vector<Key<Vec2>> scale;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<Key<std::string>> attachment;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimelines> bones;
        std::vector<SlotTimeline> slots;
    };

    /// A failure is logged as an error. `scale` multiplies every length.
    static std::optional<SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale);

    /// The index of the bone, slot, skin or animation with this name, or `kNone`.
    template <typename Named>
    static int indexOf(const std::vector<Named>& list, std::string_view name) {
        const auto found = std::ranges::find(list, name, &Named::name);
        return found == list.end() ? kNone : static_cast<int>(found - list.begin());
    }

    /// From the skin, or else from the default skin. Null when neither has it.
    const Attachment* findAttachment(int skin, int slot, std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    int defaultSkin = kNone;
};
