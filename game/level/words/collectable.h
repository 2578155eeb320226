#pragma once

#include <string>
#include <vector>

#include "game/foundation/objects/spider_holdable.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"
#include "platform/text/font.h"

class Body;
class Verozero;
class WorldText;

/// A text with a body: the base of the level's letters and words. Its object has a Body, a
/// WorldText, and two boxes that it fits round the text. The solid one lets through those who can
/// eat some of it, and the larger trigger tells of every touch. Coloured boxes behind its vowels
/// can show whom they are for.
///
/// A plain collectable is swallowed whole by whoever eats any of its letters.
class Collectable : public Behaviour, public IContactListener, public ISpiderHoldable {
public:
    /// Change it with SetText once the object is made.
    std::string text;
    /// Off while a spider holds it.
    bool clampToCameraBoundary = true;
    bool colorBoxesEnabled = true;
    /// Leaves uncoloured the vowels whose Verozero is not in the level.
    bool onlyApplyColorboxesForVowelsInScene = true;
    /// Added to the text's size for both boxes, and for the trigger alone.
    Vec2 margin{0.1f, 0.2f};
    Vec2 padding{0.2f, 0.2f};

    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    Ref<Body> rigidbody2D() const;
    Ref<WorldText> textMesh() const;

    /// Also renames the object, and fits its boxes.
    void SetText(std::string newText);
    void SetText(std::string newText, Font font, float fontSize);
    void FitColliders();
    /// What is eaten is only switched off.
    void Consumed();
    void TeleportToStart();

    /// Adds this Verozero's vowels to those that are coloured; an empty key colours everybody's.
    void ApplyColorBoxes(const std::string& verozeroKey);
    void DestroyBoxes();
    bool hasColorBoxes() const { return !pointers_.empty(); }

    void OnSpiderGrab() override;
    void OnSpiderRelease() override;
    /// Half the text's width, and no height.
    Vec2 GetExtents() const override;

    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    /// A character of the text, with its middle and width along the object's own x axis.
    struct Glyph {
        std::string character;
        float center = 0;
        float width = 0;
    };

    void OnCreate() override;
    void OnStart() override;

    std::vector<Glyph> Glyphs() const;
    /// Whether its trigger reaches up to the top of its line, and not only round its ink.
    virtual bool ReachesTheLineTop() const { return false; }
    /// The free Verozero whose body this is; empty for any other collider.
    static Ref<Verozero> VerozeroOf(const Ref<Collider>& collider);
    void BeRefusedBy(const Ref<Verozero>& verozero);

private:
    void LetThroughIfItEats(const Ref<Verozero>& verozero);
    bool WantsBox(const std::string& character) const;

    std::vector<Ref<SceneObject>> pointers_;
    std::vector<std::string> coloredVerozeroKeys_;
};
