#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

// A short line in the menu when a link the grown-up asked for (past the parental gate) did not
// open: a desktop with no program for links, or an opener that failed. Without it nothing would
// seem to happen; the log says why in full.
class LinkNotice : public engine::Component {
public:
    static constexpr float kShownSeconds = 5.0f;
    static constexpr const char* kTextKey = "LinkNotice_NotOpened";

    bool IsShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();
    void Hide();

    engine::Ref<engine::TextMesh> text_;
};
