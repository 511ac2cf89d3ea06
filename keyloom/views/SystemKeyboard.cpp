/*
 * Builds the full system keyboard view: an autocomplete toolbar stacked over rows of keys, or over
 * an emoji keyboard when the context's keyboard type is emojis, with action and input callouts
 * overlaid on the keys and an optional background. Every constructor delegates down to the one
 * taking explicit services and a ButtonViewBuilder. Controller-based constructors first gather
 * their services through servicesOf, and content-only builders are wrapped into row items by
 * rowItems. The body observes the autocomplete, callout and keyboard contexts, so a change in any
 * of them rebuilds the view from the fields fixed at construction.
 */
#include "keyloom/views/SystemKeyboard.h"

#include "keyloom/autocomplete/EmojiKeyboardStyle.h"
#include "keyloom/services/KeyboardServicesController.h"
#include "keyloom/state/EmojiCategory.h"
#include "keyloom/views/ActionCallout.h"
#include "keyloom/views/AutocompleteToolbar.h"
#include "keyloom/views/EmojiCategoryKeyboard.h"
#include "keyloom/views/InputCallout.h"
#include "platform/ui/Primitives.h"

namespace keyloom {

namespace ui = platform::ui;

namespace {

// One category per entry of the raw-value name table, each made by casting its index to the enum,
// in table order.
std::vector<EmojiCategory> allEmojiCategories() {
  std::vector<EmojiCategory> result;
  for (std::size_t i = 0; i < RawValueTable<EmojiCategory>::names.size(); ++i) {
    result.push_back(static_cast<EmojiCategory>(i));
  }
  return result;
}

// The callouts' feet take the inset of the drawn keys.
template <class Style>
Style withKeyInset(Style style, const KeyboardLayoutConfiguration& config) {
  // Leading and top insets become the callout's width and height inset, so a callout lines up with
  // the key drawn inside its padded frame.
  style.callout.buttonInset = platform::Size{config.buttonInsets.leading, config.buttonInsets.top};
  return style;
}

}  // namespace

// The constructor every other one ends in. The contexts are kept as shared pointers, so the
// keyboard shares them with whoever built it, and later changes in them show on the next body.
SystemKeyboard::SystemKeyboard(std::shared_ptr<KeyboardLayout> layout,
                               std::shared_ptr<const KeyboardAppearance> appearance,
                               std::shared_ptr<KeyboardActionHandler> actionHandler,
                               std::shared_ptr<AutocompleteContext> autocompleteContext,
                               AutocompleteToolbarMode autocompleteToolbar,
                               SuggestionAction autocompleteToolbarAction,
                               std::shared_ptr<KeyboardContext> keyboardContext,
                               std::shared_ptr<KeyboardCalloutContext> calloutContext, double width,
                               bool renderBackground, ButtonViewBuilder buttonView)
    : actionHandler_(std::move(actionHandler)),
      appearance_(std::move(appearance)),
      autocompleteToolbarMode_(autocompleteToolbar),
      autocompleteToolbarAction_(std::move(autocompleteToolbarAction)),
      buttonView_(std::move(buttonView)),
      keyboardWidth_(width),
      renderBackground_(renderBackground),
      layout_(std::move(layout)),
      autocompleteContext_(std::move(autocompleteContext)),
      keyboardContext_(std::move(keyboardContext)) {
  // The layout configuration is derived once here from the keyboard context and is later used only
  // to inset the callouts.
  layoutConfig_ = KeyboardLayoutConfiguration::standard(*keyboardContext_);
  // Both widths are for the whole keyboard, not less the edge insets that
  // pad the rows; a row that then overflows is centred (see KeyboardLayout).
  inputWidth_ = layout_->inputWidth(width);
  hasCalloutContext_ = calloutContext != nullptr;
  if (calloutContext) {
    calloutContext_ = calloutContext;
    actionCalloutContext_ = calloutContext->action();
    inputCalloutContext_ = calloutContext->input();
  } else {
    calloutContext_ = KeyboardCalloutContext::disabled();
    actionCalloutContext_ = ActionCalloutContext::disabled();
    inputCalloutContext_ = InputCalloutContext::disabled();
  }
}

// appearance, actionHandler, keyboardContext and calloutContext are copied rather than moved
// because rowItems in the same argument list also takes them. The order in which arguments are
// evaluated is unspecified, so a move could leave rowItems or the delegated constructor holding an
// empty pointer.
SystemKeyboard::SystemKeyboard(std::shared_ptr<KeyboardLayout> layout,
                               std::shared_ptr<const KeyboardAppearance> appearance,
                               std::shared_ptr<KeyboardActionHandler> actionHandler,
                               std::shared_ptr<AutocompleteContext> autocompleteContext,
                               AutocompleteToolbarMode autocompleteToolbar,
                               SuggestionAction autocompleteToolbarAction,
                               std::shared_ptr<KeyboardContext> keyboardContext,
                               std::shared_ptr<KeyboardCalloutContext> calloutContext, double width,
                               bool renderBackground, ButtonContentBuilder buttonContent)
    : SystemKeyboard(
          std::move(layout), appearance, actionHandler, std::move(autocompleteContext), autocompleteToolbar,
          std::move(autocompleteToolbarAction), keyboardContext, calloutContext, width, renderBackground,
          rowItems(appearance, actionHandler, keyboardContext, calloutContext, std::move(buttonContent))) {}

SystemKeyboard::SystemKeyboard(
    std::shared_ptr<KeyboardLayout> layout, std::shared_ptr<const KeyboardAppearance> appearance,
    std::shared_ptr<KeyboardActionHandler> actionHandler,
    std::shared_ptr<AutocompleteContext> autocompleteContext, AutocompleteToolbarMode autocompleteToolbar,
    SuggestionAction autocompleteToolbarAction, std::shared_ptr<KeyboardContext> keyboardContext,
    std::shared_ptr<KeyboardCalloutContext> calloutContext, double width, bool renderBackground)
    : SystemKeyboard(std::move(layout), appearance, actionHandler, std::move(autocompleteContext),
                     autocompleteToolbar, std::move(autocompleteToolbarAction), keyboardContext,
                     calloutContext, width, renderBackground,
                     ButtonContentBuilder([appearance, keyboardContext](const KeyboardLayoutItem& item) {
                       // Default key content: each item shows the standard content for its action,
                       // drawn with this keyboard's appearance and context.
                       return ui::View(standardButtonContent(item, appearance, keyboardContext));
                     })) {}

// servicesOf resolves the controller's services before delegating, so the controller is read once
// and not held by this constructor.
SystemKeyboard::SystemKeyboard(const std::shared_ptr<KeyboardServicesController>& controller,
                               AutocompleteToolbarMode autocompleteToolbarMode,
                               SuggestionAction autocompleteToolbarAction, std::optional<double> width,
                               bool renderBackground, ButtonViewBuilder buttonView)
    : SystemKeyboard(servicesOf(controller, std::move(autocompleteToolbarAction), width),
                     autocompleteToolbarMode, renderBackground, std::move(buttonView)) {}

// The controller is asked again for the services rowItems needs. These are the same getters
// servicesOf reads, so buttons and keyboard share one appearance, handler and contexts.
SystemKeyboard::SystemKeyboard(const std::shared_ptr<KeyboardServicesController>& controller,
                               AutocompleteToolbarMode autocompleteToolbarMode,
                               SuggestionAction autocompleteToolbarAction, std::optional<double> width,
                               bool renderBackground, ButtonContentBuilder buttonContent)
    : SystemKeyboard(
          controller, autocompleteToolbarMode, std::move(autocompleteToolbarAction), width, renderBackground,
          rowItems(controller->keyboardAppearance(), controller->keyboardActionHandler(),
                   controller->keyboardContext(), controller->calloutContext(), std::move(buttonContent))) {}

SystemKeyboard::SystemKeyboard(const std::shared_ptr<KeyboardServicesController>& controller,
                               AutocompleteToolbarMode autocompleteToolbar,
                               SuggestionAction autocompleteToolbarAction, std::optional<double> width,
                               bool renderBackground)
    : SystemKeyboard(
          controller, autocompleteToolbar, std::move(autocompleteToolbarAction), width, renderBackground,
          ButtonContentBuilder(
              [appearance = std::shared_ptr<const KeyboardAppearance>(controller->keyboardAppearance()),
               keyboardContext = controller->keyboardContext()](const KeyboardLayoutItem& item) {
                return ui::View(standardButtonContent(item, appearance, keyboardContext));
              })) {}

// Unpacks the gathered services into the main constructor. The struct is taken by value, so each
// member can be moved out.
SystemKeyboard::SystemKeyboard(ControllerServices services, AutocompleteToolbarMode mode,
                               bool renderBackground, ButtonViewBuilder buttonView)
    : SystemKeyboard(std::move(services.layout), std::move(services.appearance),
                     std::move(services.actionHandler), std::move(services.autocompleteContext), mode,
                     std::move(services.suggestionAction), std::move(services.keyboardContext),
                     std::move(services.calloutContext), services.width, renderBackground,
                     std::move(buttonView)) {}

SystemKeyboard::ControllerServices SystemKeyboard::servicesOf(
    const std::shared_ptr<KeyboardServicesController>& controller, SuggestionAction action,
    std::optional<double> width) {
  ControllerServices services;
  // The layout is computed once from the keyboard context as it is now. A later change to the
  // context does not replace it for this view.
  services.layout = controller->keyboardLayoutProvider()->keyboardLayout(*controller->keyboardContext());
  services.appearance = controller->keyboardAppearance();
  services.actionHandler = controller->keyboardActionHandler();
  services.autocompleteContext = controller->autocompleteContext();
  // An action given by the caller wins. Otherwise a suggestion tap inserts the suggestion through
  // the controller.
  if (action) {
    services.suggestionAction = std::move(action);
  } else {
    // The view never keeps the controller alive.
    std::weak_ptr<KeyboardServicesController> weakController = controller;
    services.suggestionAction = [weakController](const AutocompleteSuggestion& suggestion) {
      // Once the controller is gone, a tapped suggestion does nothing.
      if (auto controller = weakController.lock()) controller->insertAutocompleteSuggestion(suggestion);
    };
  }
  services.keyboardContext = controller->keyboardContext();
  services.calloutContext = controller->calloutContext();
  // Without an explicit width, the width of the controller's view frame is used, read at this
  // moment. For example, with a frame 390 wide and no width given, the keyboard width is 390.
  services.width = width ? *width : controller->view()->frame().width();
  return services;
}

SystemKeyboard::ButtonViewBuilder SystemKeyboard::rowItems(
    std::shared_ptr<const KeyboardAppearance> appearance,
    std::shared_ptr<KeyboardActionHandler> actionHandler, std::shared_ptr<KeyboardContext> keyboardContext,
    std::shared_ptr<KeyboardCalloutContext> calloutContext, ButtonContentBuilder buttonContent) {
  // Captures everything by value, so the returned builder keeps the appearance, handler and
  // contexts alive for as long as the keyboard holds it. Each call wraps the content built for the
  // item in a row item sized from the two widths.
  return [=](const KeyboardLayoutItem& item, double keyboardWidth, double inputWidth) {
    return ui::View(SystemKeyboardButtonRowItem(buttonContent(item), item, actionHandler, keyboardContext,
                                                calloutContext, keyboardWidth, inputWidth, appearance));
  };
}

SystemKeyboardButtonRowItem SystemKeyboard::standardButtonView(
    const KeyboardLayoutItem& item, std::shared_ptr<const KeyboardAppearance> appearance,
    std::shared_ptr<KeyboardActionHandler> actionHandler, std::shared_ptr<KeyboardContext> keyboardContext,
    std::shared_ptr<KeyboardCalloutContext> calloutContext, double keyboardWidth, double inputWidth) {
  // The same row item rowItems builds, with the standard content for the item instead of a
  // caller's builder.
  return SystemKeyboardButtonRowItem(ui::View(standardButtonContent(item, appearance, keyboardContext)), item,
                                     std::move(actionHandler), keyboardContext, std::move(calloutContext),
                                     keyboardWidth, inputWidth, appearance);
}

SystemKeyboardButtonContent SystemKeyboard::standardButtonContent(
    const KeyboardLayoutItem& item, std::shared_ptr<const KeyboardAppearance> appearance,
    std::shared_ptr<KeyboardContext> keyboardContext) {
  return SystemKeyboardButtonContent(item.action, std::move(appearance), std::move(keyboardContext));
}

ui::View SystemKeyboard::toolbar() const {
  // The toolbar is left out entirely for the emoji keyboard or any mode other than automatic. Only
  // the prefersAutocomplete flag hides it in place through opacity.
  const bool shown = autocompleteToolbarMode_ == AutocompleteToolbarMode::automatic &&
                     !keyboardContext_->keyboardType.get().is<keyboard_type::Emojis>();
  if (!shown) return ui::View();
  // A hidden toolbar keeps its place, so the keys do not jump. It takes
  // exactly the width it is offered, as each row does: suggestions wider
  // than the keyboard overflow it, never widen the rows below.
  return ui::View(AutocompleteToolbar(autocompleteContext_->suggestions.get(), keyboardContext_->locale.get(),
                                      appearance_->autocompleteToolbarStyle(), autocompleteToolbarAction_))
      .frame(ui::FlexibleFrame{.minWidth = 0, .maxWidth = ui::infinity})
      .opacity(keyboardContext_->prefersAutocomplete.get() ? 1 : 0);
}

ui::View SystemKeyboard::rows() const {
  // Each row is keyed by its index and each key by its index within the row, so identity follows
  // position in the layout.
  std::vector<std::pair<ui::ViewId, ui::View>> rows;
  const auto& itemRows = layout_->itemRows();
  // The locale identifier keys each row's ForEach, so switching locale gives the keys new
  // identities and rebuilds them instead of reusing them.
  const std::string localeId = keyboardContext_->locale.get().identifier();
  for (std::size_t r = 0; r < itemRows.size(); ++r) {
    std::vector<std::pair<ui::ViewId, ui::View>> keys;
    for (std::size_t k = 0; k < itemRows[r].size(); ++k) {
      // Every key gets the full keyboard width and the input width computed at construction. It is
      // the builder that sizes each key from them.
      keys.emplace_back(ui::ViewId(k), buttonView_(itemRows[r][k], keyboardWidth_, inputWidth_));
    }
    // Each row takes exactly the width it is offered; a row of fixed keys
    // wider than that is centred on it.
    ui::View row =
        ui::HStack(ui::VerticalAlignment::center, 0, {ui::ForEach(std::move(keys)).id(ui::ViewId(localeId))})
            .frame(ui::FlexibleFrame{.minWidth = 0, .maxWidth = ui::infinity});
    // Each row is a horizontal stack with no spacing between keys, centred vertically.
    rows.emplace_back(ui::ViewId(r), row);
  }
  // The stacks always run left to right, whatever the locale's direction.
  return ui::VStack(ui::HorizontalAlignment::center, 0, {ui::ForEach(std::move(rows))})
      .padding(appearance_->keyboardEdgeInsets());
}

ui::View SystemKeyboard::keys() const {
  // Any keyboard type other than emojis shows the layout's rows.
  if (!keyboardContext_->keyboardType.get().is<keyboard_type::Emojis>()) return rows();
  // The emoji keyboard gets every category, the shared handler, contexts and appearance, and its
  // own standard style derived from the current keyboard context. Top padding keeps it off the
  // toolbar.
  return ui::View(EmojiCategoryKeyboard(std::nullopt, allEmojiCategories(), actionHandler_, keyboardContext_,
                                        calloutContext_, appearance_,
                                        EmojiKeyboardStyle::standard(*keyboardContext_),
                                        EmojiCategoryKeyboard::standardCategoryTitle))
      .padding(ui::EdgeSet::top());
}

ui::View SystemKeyboard::body(ui::BodyContext& context) const {
  // The overlays follow the pair's current members: the pair announces when
  // one is replaced, and the keys fill whichever member it holds then. What
  // the two callout contexts publish reaches only the overlays, which observe
  // them; nothing here reads it, and rebuilding every key for each callout
  // shown or hidden would triple the cost of a key press.
  const auto actionCallout = hasCalloutContext_ ? calloutContext_->action() : actionCalloutContext_;
  const auto inputCallout = hasCalloutContext_ ? calloutContext_->input() : inputCalloutContext_;
  context.observe(autocompleteContext_);
  context.observe(calloutContext_);
  context.observe(keyboardContext_);

  // The action callout wraps the keys, and the input callout wraps that, so the input callout is
  // drawn above the action callout. Both styles are moved by the key inset.
  ui::View keysWithCallouts = keyboardInputCallout(
      keyboardActionCallout(keys(), actionCallout, keyboardContext_,
                            withKeyInset(appearance_->actionCalloutStyle(), layoutConfig_),
                            EmojiKeyboardStyle::standard(*keyboardContext_)),
      inputCallout, keyboardContext_, withKeyInset(appearance_->inputCalloutStyle(), layoutConfig_));
  // Toolbar over keys with no spacing. The appearance's foreground colour is applied to the whole
  // keyboard.
  ui::View keyboard = ui::VStack(ui::HorizontalAlignment::center, 0, {toolbar(), keysWithCallouts})
                          .foregroundColor(appearance_->foregroundColor());
  if (!renderBackground_) return keyboard;
  // The background is drawn behind the toolbar and keys together, and only when renderBackground
  // was asked for.
  return std::move(keyboard).background(appearance_->backgroundStyle().backgroundView());
}

}  // namespace keyloom
