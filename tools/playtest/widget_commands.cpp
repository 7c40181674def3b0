// The interface, operated as a player would: with the mouse, or with fingers on a mobile platform.

#include <map>

#include "command.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/utf8.h"

namespace {

constexpr int kFirstFinger = 100;  ///< clear of the ids that `touch` is usually given

/// Each widget has a finger of its own, so that several can be held at once.
int FingerFor(const std::string& name) {
    static std::map<std::string, int> fingers;
    return fingers.emplace(name, kFirstFinger + static_cast<int>(fingers.size())).first->second;
}

/// Empty for what is neither operated nor read.
std::string_view KindOf(const Object& object) {
    if (const Ref<Widget> widget = object.Get<Widget>()) return widget->Kind();
    if (object.Get<ScrollView>()) return "scroll";
    if (object.Get<PressHandler>() || object.Get<DragHandler>()) return "area";
    return object.Get<Text>() && !object.GetInParent<Widget>() ? "text" : "";
}

std::vector<Ref<UiRect>> VisibleWidgets(Session& session) {
    session.Boot();
    SettleLayouts();
    std::vector<Ref<UiRect>> widgets = FindComponents<UiRect>();
    std::erase_if(widgets, [](const Ref<UiRect>& rect) {
        const Ref<Canvas> canvas = rect->Owner().GetInParent<Canvas>();
        const Ref<CanvasGroup> group = rect->Owner().GetInParent<CanvasGroup>();
        return !canvas || !canvas->IsLive() || (group && group->opacity <= 0) || KindOf(rect->Owner()).empty();
    });
    return widgets;
}

bool IsEnabled(const Object& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    return !widget || (widget->interactable && widget->IsLive());
}

std::string TextOf(Object& object) {
    if (const Ref<InputField> field = object.Get<InputField>()) return field->GetText();
    // A switch's caption may be followed by a label that tells its state.
    if (object.Get<Toggle>()) {
        std::string labels;
        for (const Ref<Text>& label : object.GetAllInChildren<Text>())
            if (!label->PlainText().empty()) labels += (labels.empty() ? "" : " ") + label->PlainText();
        return labels;
    }
    const Ref<Text> label = object.Get<ScrollView>() ? nullptr : object.GetInChildren<Text>();
    return label ? label->PlainText() : "";
}

/// Whether a pointer that lands on `hit` operates `object`: on it, or on something inside it.
bool Reaches(const Object& hit, const Object& object) { return &hit == &object || hit.IsBelow(object); }

/// Says why a pointer cannot operate the widget where it stands; empty when it can.
std::string ObstacleInPlace(const UiRect& rect) {
    const Object& object = rect.Owner();
    if (!IsEnabled(object)) return "disabled";
    const Vec2 center = rect.ScreenRect().Center();
    if (!Rect{{}, The<Screen>().Size()}.Contains(center)) return "off screen";
    const Ref<Object> hit = UiObjectAt(center);
    if (!hit) return "out of the pointer's reach";
    return Reaches(*hit, object) ? "" : "covered by \"" + hit->name + '"';
}

/// Scrolls the widget into view, and says why a pointer cannot operate it; empty when it can.
std::string Obstacle(const UiRect& rect) {
    for (Ref<Object> above = rect.Owner().Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->Get<ScrollView>()) view->ScrollIntoView(rect);
    return ObstacleInPlace(rect);
}

Ref<UiRect> Reach(Session& session, const std::string& name) {
    std::string obstacle = "not shown";
    for (const Ref<UiRect>& rect : VisibleWidgets(session))
        if (rect->Owner().name == name && (obstacle = Obstacle(*rect)).empty()) return rect;
    throw CommandError(fmt::format("\"{}\" is {}", name, obstacle));
}

template <class Kind>
Ref<Kind> ReachAs(Session& session, const std::string& name) {
    if (const Ref<Kind> widget = Reach(session, name)->Owner().Get<Kind>()) return widget;
    throw CommandError(fmt::format("\"{}\" is another kind of widget", name));
}

void Point(Session& session, const std::string& name, TouchPhase phase, Vec2 position) {
    if (IsMobilePlatform()) {
        session.Send(TouchEvent{FingerFor(name), phase, position});
    } else {
        session.Send(MouseMoveEvent{position, {}});
        if (phase != TouchPhase::Moved) session.Send(MouseButtonEvent{MouseButton::Left, phase == TouchPhase::Began});
    }
    session.Deliver();
}

void Tap(Session& session, const std::string& name, Vec2 position) {
    Point(session, name, TouchPhase::Began, position);
    Point(session, name, TouchPhase::Ended, position);
}

/// The part of a widget that the masks above it leave in sight, which may go beyond the screen; empty when none is.
Rect ShownPart(const UiRect& rect) {
    Rect shown = rect.ScreenRect();
    for (Ref<Object> above = rect.Owner().Parent(); above; above = above->Parent())
        if (above->Get<Mask>()) shown = shown.Overlap(above->Get<UiRect>()->ScreenRect());
    return shown;
}

/// Whether a pointer at the middle of what is in sight of a widget would reach something else.
bool IsCovered(const Object& object, Rect shown) {
    const Ref<Object> hit = UiObjectAt(shown.Center());
    return !hit || !Reaches(*hit, object);
}

/// Where the widgets that are being held were pressed.
std::map<std::string, Vec2>& Held() {
    static std::map<std::string, Vec2> held;
    return held;
}

Json List(Session& session, Arguments&) {
    Json widgets = Json::array();
    for (const Ref<UiRect>& rect : VisibleWidgets(session)) {
        Object& object = rect->Owner();
        const Rect box = rect->ScreenRect();
        const Vec2 corner = session.Flipped(box.At(kTopLeft));
        const Rect shown = ShownPart(*rect);
        const Vec2 shownCorner = session.Flipped(shown.At(kTopLeft));
        widgets.push_back({{"name", object.name},
                           {"kind", KindOf(object)},
                           {"rect", {corner.x, corner.y, box.Size().x, box.Size().y}},
                           {"shown", {shownCorner.x, shownCorner.y, shown.Size().x, shown.Size().y}},
                           {"covered", IsCovered(object, shown)},
                           {"text", TextOf(object)},
                           {"enabled", IsEnabled(object)},
                           {"reachable", ObstacleInPlace(*rect).empty()}});
        if (const Ref<Toggle> toggle = object.Get<Toggle>()) widgets.back()["on"] = toggle->IsOn();
    }
    return {{"widgets", widgets}};
}

Json Click(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    Tap(session, name, Reach(session, name)->ScreenRect().Center());
    return {};
}

Json Press(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const Vec2 center = Reach(session, name)->ScreenRect().Center();
    Held()[name] = center;
    Point(session, name, TouchPhase::Began, center);
    return {};
}

Json Release(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto held = Held().extract(name);
    if (!held) throw CommandError(fmt::format("\"{}\" is not pressed", name));
    Point(session, name, TouchPhase::Ended, held.mapped());
    return {};
}

Json Slide(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const float fraction = arguments.Float();
    const Ref<Slider> slider = ReachAs<Slider>(session, name);
    const Vec2 target = slider->ScreenPointAt(fraction);
    Point(session, name, TouchPhase::Began, slider->ScreenPointAt(Clamp(slider->Fraction(), 0.01f, 0.99f)));
    Point(session, name, TouchPhase::Moved, target);
    Point(session, name, TouchPhase::Ended, target);
    return {};
}

void Strike(Session& session, Key key) {
    session.Send(KeyEvent{key, true});
    session.Send(KeyEvent{key, false});
    session.Deliver();
}

/// The field keeps the focus afterwards, as it would for a player.
Json Type(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const Ref<InputField> field = ReachAs<InputField>(session, name);
    Tap(session, name, field->GetRect().ScreenRect().Center());
    Strike(session, Key::End);
    for (int left = CharacterCount(field->GetText()); left > 0; --left) Strike(session, Key::Backspace);
    session.Send(TextEvent{arguments.Rest()});
    session.Deliver();
    return {};
}

const CommandTable kCommands{
    {"ui", List}, {"click", Click}, {"press", Press}, {"release", Release}, {"slide", Slide}, {"type", Type},
};

}  // namespace
