#pragma once

#include "engine/scene/node.h"

namespace kelp {

// Makes its node pulse.
class AttentionMark : public Component {
public:
    float scale = 1.3f;

protected:
    void onFirstFrame() override;
};

// A badge that shows and hides its own node as the player's means change. It must start shown, or it never wakes.
class EconomyMark : public Component {
public:
    bool IsInit() const { return isInit; }

protected:
    void onFirstFrame() override;
    virtual void watch() = 0;

    // Both call `check` at once, and again whenever its answer may have changed.
    void watchSouvenirs(const std::function<void()>& check);
    void watchTraining(const std::function<void()>& check);

private:
    bool isInit = false;
};

// A souvenir can be developed with the money held.
class AttentionMarkM : public EconomyMark {
public:
    static AttentionMarkM& build(Node& parent, Vec2 at);

    void SetAMarkM();

protected:
    void watch() override;
};

// A rank can be trained with the heart coins held.
class AttentionMarkS : public EconomyMark {
public:
    static AttentionMarkS& build(Node& parent, Vec2 at);

    void SetAMarkS();

protected:
    void watch() override;
};

// Both in one badge.
class AttentionMarkMS : public EconomyMark {
public:
    static AttentionMarkMS& build(Node& parent, Vec2 at);

    Handle<Node> MarkM;
    Handle<Node> MarkS;
    // The backings for one mark and for two.
    Handle<Node> Base1;
    Handle<Node> Base2;

    void SetAMarkM();
    void SetAMarkS();
    void SetMarks();

protected:
    void watch() override;
};

} // namespace kelp
