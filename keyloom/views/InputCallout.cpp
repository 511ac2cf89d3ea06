/*
 * Draws the bubble that echoes a pressed key's input above it. keyFrame, bubbleSize and position
 * turn the callout context's button frame into a size and a centre. body stacks the text bubble on
 * a CalloutButtonArea foot, then shadows and places the whole. body observes both contexts, so a
 * change of frame, action, input, device or orientation evaluates it again. keyboardInputCallout
 * lays the callout over a view as an overlay.
 */
#include "keyloom/views/InputCallout.h"

#include <algorithm>
#include <utility>

#include "keyloom/state/DeviceType.h"
#include "keyloom/views/CalloutButtonArea.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Primitives.h"

namespace keyloom {

namespace ui = platform::ui;

platform::Rect InputCallout::keyFrame() const {
  const auto inset = style.callout.buttonInset;
  const platform::Rect frame = calloutContext->buttonFrame.get().insetBy(inset.width, inset.height);
  // Without a key frame there is nothing to show; keep the position finite.
  return frame.isNull() ? platform::Rect() : frame;
}

bool InputCallout::isPhoneLandscape() const {
  return keyboardContext->deviceType.get() == DeviceType::phone &&
         isLandscape(keyboardContext->interfaceOrientation.get());
}

platform::Size InputCallout::bubbleSize() const {
  const platform::Rect key = keyFrame();
  // The bubble is at least the styled callout width, and wide enough for the key plus its corner
  // radius and the two curves that join it to the foot; width 50, radius 10, curve 8 and a 40-wide
  // key give max(50, 10 + 16 + 40) = 66.
  const double width = std::max(style.calloutSize.width,
                                style.callout.cornerRadius + 2 * style.callout.curveSize.width + key.width());
  // In phone landscape the bubble is only as tall as the key.
  const double height = isPhoneLandscape() ? key.height() : style.calloutSize.height;
  return {width, height};
}

platform::Point InputCallout::position() const {
  const platform::Rect key = keyFrame();
  const auto& action = calloutContext->action.get();
  const double emojiDrop = action && action->is<keyboard_action::Emoji>() ? 5 : 0;
  // The centre is on the key's horizontal centre, half a bubble above the key's vertical centre;
  // key minY 100, height 40 and bubble height 60 give 100 + 20 - 30 = 90, and 95 for an emoji key.
  return {key.minX() + key.width() * 0.5,
          key.minY() + key.height() * 0.5 - bubbleSize().height * 0.5 + emojiDrop};
}

ui::View InputCallout::body(ui::BodyContext& context) const {
  context.observe(calloutContext);
  context.observe(keyboardContext);
  const auto& callout = style.callout;
  const platform::Size bubble = bubbleSize();
  // Phone landscape uses the key's own corner radius, matching the key-high bubble.
  const double radius = isPhoneLandscape() ? callout.buttonCornerRadius : callout.cornerRadius;
  std::optional<std::string> input = calloutContext->input();
  // An emoji shows as its cell does, in colour however it is listed.
  const auto& action = calloutContext->action.get();
  if (input && action && action->is<keyboard_action::Emoji>()) {
    input = platform::text::withEmojiPresentation(*input);
  }
  // Without input the text draws nothing and the bubble's minimum size holds
  // it; in the callout's own font it would load that font for no glyph.
  ui::View text = ui::Text(input.value_or(""))
                      .font(input && !input->empty() ? std::optional(style.font.font()) : std::nullopt)
                      .frame(ui::FlexibleFrame{.minWidth = bubble.width, .minHeight = bubble.height})
                      .foregroundColor(callout.textColor)
                      .background(ui::View(callout.backgroundColor))
                      .clipShape(ui::RoundedRectangle(radius, ui::RoundedCornerStyle::continuous))
                      .offset(0, 1);
  ui::View foot = ui::View(CalloutButtonArea(keyFrame(), callout));
  const platform::Point center = position();
  ui::View stack = ui::VStack(ui::HorizontalAlignment::center, 0, {text, foot})
                       .compositingGroup()
                       .transition(ui::Transition::opacity())
                       .opacity(calloutContext->isActive() ? 1 : 0);
  // Hit testing is off so touches pass through the callout to the keys beneath.
  return keyboardCalloutShadow(std::move(stack), callout).position(center.x, center.y).allowsHitTesting(false);
}

ui::View keyboardInputCallout(const ui::View& view, std::shared_ptr<InputCalloutContext> calloutContext,
                              std::shared_ptr<KeyboardContext> keyboardContext,
                              const KeyboardInputCalloutStyle& style) {
  // The overlay is placed in the coordinate space named by InputCalloutContext::coordinateSpace(),
  // which is set on the view it covers.
  return view.overlay(ui::View(InputCallout(std::move(calloutContext), std::move(keyboardContext), style)))
      .coordinateSpace(InputCalloutContext::coordinateSpace());
}

}  // namespace keyloom
