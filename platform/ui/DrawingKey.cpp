/*
 * Turns what a node draws, down through some of its modifier levels, into a byte string. Two
 * drawings can then be compared by comparing strings. The writing goes through describe: first the
 * level count, then each level's modifier from the highest index down with its frame and the
 * values that alter the drawing, then the content. Content is written as its kind, frame and
 * colour scheme, then the environment values it reads and its own data, and then each content-role
 * child in the same way. Layers added by modifiers are described as nodes of their own. Values go
 * in as raw bytes, with strings and lists prefixed by their size. When any part cannot be written,
 * such as an image made from data or representable content, the whole key is given up and
 * drawingKey returns nullopt.
 */
#include "platform/ui/DrawingKey.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "platform/ui/Modifier.h"

namespace platform::ui {

namespace {

class KeyWriter {
 public:
  // The 512 bytes are room ahead, not content. used_ says how much is written, and take cuts the
  // rest away.
  KeyWriter() { key_.resize(512); }

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void add(T value) {
    // The value's bytes as they are in memory, so its width comes from T. A float and an int of
    // the same value write different keys.
    append(&value, sizeof(T));
  }
  void add(const std::string& text) {
    // The length goes first, so "ab" then "c" writes differently from "a" then "bc".
    add(text.size());
    append(text.data(), text.size());
  }
  void add(Point point) {
    add(point.x);
    add(point.y);
  }
  void add(Rect rect) {
    add(rect.origin);
    add(rect.size.width);
    add(rect.size.height);
  }
  void add(const Rgba& color) {
    add(color.red);
    add(color.green);
    add(color.blue);
    add(color.alpha);
  }
  // An arc by its circle, any other element by its points.
  void add(const Path& path) {
    add(path.elements().size());
    for (const auto& element : path.elements()) {
      add(element.kind);
      if (element.kind == PathElement::Kind::arc) {
        add(element.center);
        add(element.radius);
        add(element.startAngle.radians());
        add(element.endAngle.radians());
        // An arc is written by its circle, angles as radians, and its direction. Writing the full
        // circle keeps two arcs with the same end point but different curves apart.
        add(element.clockwise);
      } else {
        add(element.to);
        add(element.control1);
        // All three points are written whatever the element's kind, so every non-arc element takes
        // the same room.
        add(element.control2);
      }
    }
  }
  void add(const Font& font) {
    add(font.kind());
    add(font.name().value_or(""));
    add(font.pointSize());
    // -1 stands for no text style and cannot clash with any style's value cast to int.
    add(font.textStyle() ? static_cast<int>(*font.textStyle()) : -1);
    add(static_cast<int>(font.effectiveWeight()));
    add(font.design());
    add(font.isItalic());
  }
  // A built-in shape is known by its kind and corners (the rectangle it
  // fills is in the key already); any other by the path it traces there.
  void add(const AnyShape& shape, Rect rect) {
    const std::type_info& type = typeid(shape.shape());
    if (type == typeid(RoundedRectangleShape)) {
      const auto& rounded = static_cast<const RoundedRectangleShape&>(shape.shape());
      // Tags 1 to 4 mark the built-in shapes and 0 a custom one. The tag keeps a rounded
      // rectangle's corner values from reading the same as the start of a custom path's bytes.
      add(1);
      add(rounded.cornerSize().width);
      add(rounded.cornerSize().height);
      add(rounded.style());
    } else if (type == typeid(RectangleShape)) {
      add(2);
    } else if (type == typeid(CapsuleShape)) {
      add(3);
    } else if (type == typeid(CircleShape)) {
      add(4);
    } else {
      add(0);
      // A custom shape is known only by the path it traces in `rect`, so the same shape in another
      // rectangle writes another key.
      add(shape.path(rect));
    }
  }
  void add(const StrokeStyle& stroke) {
    add(stroke.lineWidth);
    add(stroke.lineCap);
    add(stroke.lineJoin);
    add(stroke.miterLimit);
    add(stroke.dash.size());
    for (double dash : stroke.dash) add(dash);
    add(stroke.dashPhase);
  }

  std::string take() {
    // Cuts the string to what was written before moving it out. The writer is left with a
    // moved-from string, so take is called once, at the end.
    key_.resize(used_);
    return std::move(key_);
  }

 private:
  // Written into room made ahead, grown by doubling: a key takes many small
  // values.
  void append(const void* bytes, std::size_t count) {
    // Growth doubles the size unless more is needed. For example, 512 bytes full plus an 8-byte
    // value grows to 1024.
    if (used_ + count > key_.size()) key_.resize(std::max(2 * key_.size(), used_ + count));
    std::memcpy(key_.data() + used_, bytes, count);
    used_ += count;
  }

  std::string key_;
  std::size_t used_ = 0;
};

// Declared ahead because layers and children describe whole nodes again, through describe.
bool describe(const Node& node, std::size_t levels, KeyWriter& key);

bool describeLayer(const Node& node, std::size_t index, KeyWriter& key) {
  auto layer = node.layer(index);
  // Whether the layer exists is written first, so a missing layer and an empty one differ. A
  // missing layer describes successfully.
  key.add(layer != nullptr);
  return !layer || describe(*layer, layer->modifiers().size(), key);
}

bool describeModifier(const Node& node, std::size_t index, KeyWriter& key) {
  const Modifier& m = node.modifiers()[index];
  const ColorScheme scheme = node.colorScheme();
  // Every modifier writes its variant index and its level's frame, even one that adds nothing
  // else. A change of kind or of frame at any level therefore changes the key.
  key.add(m.value->index());
  key.add(node.frameAt(index));
  if (auto* opacity = m.as<Opacity>()) {
    key.add(opacity->value);
  } else if (auto* shadow = m.as<Shadow>()) {
    // Colours are resolved in the node's scheme, so a light or dark switch shows in the key even
    // when the colour value is the same.
    key.add(shadow->color.resolved(scheme));
    key.add(shadow->radius);
    key.add(shadow->x);
    key.add(shadow->y);
  } else if (auto* corner = m.as<CornerRadius>()) {
    key.add(corner->radius);
  } else if (auto* clip = m.as<ClipShape>()) {
    key.add(clip->shape, node.frameAt(index));
    key.add(clip->style.evenOdd);
  } else if (auto* scale = m.as<ScaleEffect>()) {
    key.add(scale->scale.width);
    key.add(scale->scale.height);
    key.add(scale->anchor.x);
    key.add(scale->anchor.y);
  } else if (auto* rotation = m.as<Rotation3DEffect>()) {
    key.add(rotation->angle.radians());
    key.add(rotation->axisX);
    key.add(rotation->axisY);
    key.add(rotation->axisZ);
    key.add(rotation->anchor.x);
    key.add(rotation->anchor.y);
  } else if (m.layerContent() && !m.as<ContextMenu>()) {
    return describeLayer(node, index, key);
  }
  return true;
}

bool describeContent(const Node& node, KeyWriter& key) {
  const EnvironmentValues& environment = node.environment();
  const ColorScheme scheme = node.colorScheme();
  key.add(node.kind());
  key.add(node.contentFrame);
  key.add(scheme);
  const ViewContent& content = node.definition().content;
  // Only what the node's own drawing reads of the environment: a text its
  // font, case, lines and shrinking; a symbol its font; both, and a shape
  // without a colour of its own, the foreground.
  const auto* shape = std::get_if<ShapeContent>(&content);
  const bool text = std::holds_alternative<TextContent>(content);
  const bool glyphs = text || std::holds_alternative<ImageContent>(content);
  // A shape without its own colour draws in the foreground, so that colour is part of its drawing
  // too.
  if (glyphs || (shape && !shape->color)) key.add(node.resolvedForegroundColor().resolved(scheme));
  if (glyphs) key.add(node.resolvedFont());
  if (text) {
    // -1 for an unset text case or line limit, so unset and any set value differ.
    key.add(environment.get(textCaseKey) ? static_cast<int>(*environment.get(textCaseKey)) : -1);
    key.add(environment.get(lineLimitKey).value_or(-1));
    key.add(environment.get(minimumScaleFactorKey));
  }
  if (auto* text = std::get_if<TextContent>(&content)) {
    key.add(text->text);
  } else if (auto* image = std::get_if<ImageContent>(&content)) {
    // An image made from data cannot be written by name, so the whole key is given up.
    if (image->image.source() == Image::Source::data) return false;
    key.add(image->image.source());
    key.add(image->image.name());
  } else if (auto* color = std::get_if<ColorContent>(&content)) {
    key.add(color->color.resolved(scheme));
  } else if (auto* gradient = std::get_if<LinearGradientContent>(&content)) {
    key.add(gradient->colors.size());
    for (const auto& stop : gradient->colors) key.add(stop.resolved(scheme));
    key.add(gradient->startPoint.x);
    key.add(gradient->startPoint.y);
    key.add(gradient->endPoint.x);
    key.add(gradient->endPoint.y);
  } else if (shape) {
    key.add(shape->drawing);
    // All -1 stands for a shape with no colour of its own. The foreground written above then holds
    // its colour.
    key.add(shape->color ? shape->color->resolved(scheme) : Rgba{-1, -1, -1, -1});
    key.add(shape->fillStyle.evenOdd);
    key.add(shape->strokeStyle);
    key.add(shape->shape, node.contentFrame);
  } else if (std::holds_alternative<RepresentableContent>(content)) {
    return false;
  }
  // Only content-role children draw as content. Layers come in through their modifiers, so they
  // are not written twice.
  for (const auto& child : node.children()) {
    if (child->role() != NodeRole::content) continue;
    if (!describe(*child, child->modifiers().size(), key)) return false;
  }
  return true;
}

bool describe(const Node& node, std::size_t levels, KeyWriter& key) {
  key.add(levels);
  // Runs from levels - 1 down to 0. With levels 0, only the content is written.
  for (std::size_t index = levels; index-- > 0;) {
    if (!describeModifier(node, index, key)) return false;
  }
  return describeContent(node, key);
}

}  // namespace

std::optional<std::string> drawingKey(const Node& node, std::size_t levels) {
  KeyWriter key;
  // `levels` can be fewer than the node's modifiers, to describe only the levels below some level.
  // Any part that cannot be described makes the whole result nullopt.
  if (!describe(node, levels, key)) return std::nullopt;
  return key.take();
}

}  // namespace platform::ui
