/*
 * Draws the callout of extra actions above a pressed key: a row of entries in a rounded bubble and
 * a foot over the key, placed relative to the key's frame. Everything comes from the
 * ActionCalloutContext (actions, button frame, selected index, trailing side) and from the
 * KeyboardContext's device type. body observes both contexts, so a change in either redraws it.
 * keyFrame feeds entrySize and position, body combines them, and tapping the callout resets the
 * context. keyboardActionCallout lays the callout over another view and gives that view the
 * context's coordinate space.
 */
#include "keyloom/views/ActionCallout.h"

#include <algorithm>
#include <utility>

#include "keyloom/appearance/CustomRoundedRectangle.h"
#include "keyloom/state/DeviceType.h"
#include "keyloom/views/CalloutButtonArea.h"
#include "keyloom/views/EmojiKeyboard.h"
#include "platform/ui/Primitives.h"

namespace keyloom {

namespace ui = platform::ui;

platform::Rect ActionCallout::keyFrame() const {
  const auto& actions = calloutContext->actions.get();
  const platform::Rect frame = calloutContext->buttonFrame.get();
  // Emoji callouts use the button frame as it is; only the first action decides whether a callout
  // counts as emoji. All other callouts shrink the frame by the style's button inset on each side.
  if (!actions.empty() && actions.front().is<keyboard_action::Emoji>()) return frame;
  const auto inset = style.callout.buttonInset;
  const platform::Rect inner = frame.insetBy(inset.width, inset.height);
  // Without a key frame there is nothing to show; keep the position finite.
  return inner.isNull() ? platform::Rect() : inner;
}

platform::Size ActionCallout::entrySize() const {
  const platform::Rect key = keyFrame();
  // A lone action gets a wider entry: a 40-point key gives 48. The width, whichever applies, and
  // the key's height are then capped by maxButtonSize.
  const double width = calloutContext->actions.get().size() == 1 ? key.width() * 1.2 : key.width();
  return {std::min(width, style.maxButtonSize.width), std::min(key.height(), style.maxButtonSize.height)};
}

bool ActionCallout::isPad() const { return keyboardContext->deviceType.get() == DeviceType::pad; }

platform::Point ActionCallout::position() const {
  const platform::Rect key = keyFrame();
  const platform::Size entry = entrySize();
  // half is half the width of the row of entries: three entries 30 wide give 45. A leading callout
  // is centred 45 past the key's left edge, so the row starts at that edge, and a trailing one
  // ends at the key's right edge. The centre sits verticalTextPadding above the key's top.
  const double half = entry.width * static_cast<double>(calloutContext->actions.get().size()) * 0.5;
  const double x = calloutContext->isTrailing() ? key.maxX() - half : key.minX() + half;
  return {x, key.minY() - style.verticalTextPadding};
}

ui::View ActionCallout::body(ui::BodyContext& context) const {
  context.observe(calloutContext);
  context.observe(keyboardContext);
  const auto& callout = style.callout;
  const auto& actions = calloutContext->actions.get();
  const platform::Size entry = entrySize();
  const int selected = calloutContext->selectedIndex.get();
  const bool trailing = calloutContext->isTrailing();

  std::vector<std::pair<ui::ViewId, ui::View>> entries;
  // Each entry's view id is its index. The highlighted entry is the one whose index equals
  // selectedIndex, so an index outside the list highlights none.
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const KeyboardAction& action = actions[i];
    ui::View content;
    // An action that is neither a character nor an emoji gets an empty content view but still
    // takes a slot of entry size.
    if (auto* character = action.get<keyboard_action::Character>()) {
      content = ui::Text(character->text);
    } else if (auto* emoji = action.get<keyboard_action::Emoji>()) {
      content = ui::View(EmojiKeyboardItem(emoji->emoji, emojiKeyboardStyle));
    }
    const bool isSelected = static_cast<int>(i) == selected;
    entries.emplace_back(
        ui::ViewId(i),
        content.frame(entry.width, entry.height)
            .background(ui::View(isSelected ? style.selectedBackgroundColor : ui::Color::clear()))
            .foregroundColor(isSelected ? style.selectedForegroundColor : callout.textColor)
            .clipShape(ui::RoundedRectangle(callout.cornerRadius, ui::RoundedCornerStyle::continuous))
            .padding(ui::EdgeSet::vertical(), style.verticalTextPadding)
            .attach(ActionCalloutEntry{action}, "callout entry"));
  }
  // The small corner is the one that meets the foot over the key.
  const double bottomLeft = !isPad() && !trailing ? 2 : callout.cornerRadius;
  // On a phone, a leading callout squares its bottom-left corner to 2 and a trailing one its
  // bottom-right. On a pad, both stay at the full radius.
  const double bottomRight = !isPad() && trailing ? 2 : callout.cornerRadius;
  ui::View bubble = ui::HStack(ui::VerticalAlignment::center, 0, {ui::ForEach(std::move(entries))})
                        .padding(ui::EdgeSet::horizontal(), callout.curveSize.width)
                        .background(CustomRoundedRectangle(callout.cornerRadius, callout.cornerRadius,
                                                           bottomLeft, bottomRight)
                                        .shape()
                                        .fill(callout.backgroundColor));
  // On a pad the foot is fully transparent but still part of the stack.
  ui::View foot = ui::View(CalloutButtonArea(keyFrame(), callout)).opacity(isPad() ? 0 : 1);
  ui::View stack = ui::VStack(trailing ? ui::HorizontalAlignment::trailing : ui::HorizontalAlignment::leading,
                              0, {bubble, foot});
  // The button's action captures its own copy of the shared pointer, so the context lives as long
  // as the closure does. Tapping anywhere on the callout resets it.
  auto calloutContext = this->calloutContext;
  ui::View button = ui::Button([calloutContext] { calloutContext->reset(); }, stack)
                        .buttonStyle(std::make_shared<const ActionCalloutButtonStyle>())
                        .font(style.font.font())
                        .compositingGroup()
                        .opacity(actions.empty() ? 0 : 1);
  const platform::Point center = position();
  // The shadow wraps the button. position() places its centre, and verticalOffset then shifts it
  // vertically.
  return keyboardCalloutShadow(std::move(button), callout).position(center.x, center.y).offset(0, style.verticalOffset);
}

ui::View ActionCalloutButtonStyle::makeBody(const ui::ButtonStyleConfiguration& configuration,
                                            ui::BodyContext&) const {
  // Returns the label unchanged, so pressing the callout shows no pressed look.
  return configuration.label;
}

std::string ActionCalloutButtonStyle::description() const { return "ActionCalloutButtonStyle"; }

ui::View keyboardActionCallout(const ui::View& view, std::shared_ptr<ActionCalloutContext> calloutContext,
                               std::shared_ptr<KeyboardContext> keyboardContext,
                               const KeyboardActionCalloutStyle& style,
                               const EmojiKeyboardStyle& emojiKeyboardStyle) {
  // The callout is an overlay, so it adds nothing to the wrapped view's layout size.
  return view
      .overlay(ui::View(
          ActionCallout(std::move(calloutContext), std::move(keyboardContext), style, emojiKeyboardStyle)))
      .coordinateSpace(ActionCalloutContext::coordinateSpace());
}

}  // namespace keyloom
