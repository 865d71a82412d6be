#include "store/StoreWidgets.h"

#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "widgets/Widgets.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {

Object& AddBackdrop(Object& parent, Paint paint) {
  return AddPanel(parent, "Backdrop", {}, {}, paint, 0).Stretch();
}

Object& AddLink(Object& parent, std::string name, Vec2 position, float width, const std::string& text,
                std::function<void()> action) {
  Object& link = parent.AddChild(std::move(name), position, {width, 100});
  AddLabel(link, {}, link.size, "<u>" + text + "</u>", type::kBody.Sized(38).In(palette::kBlueText));
  MakePressable(link, std::move(action));
  return link;
}

Object& CreateServiceCanvas(std::string name, std::function<void(Object&)> onBack) {
  Object& canvas = Canvas::Create(std::move(name), order::kServiceSheet);
  canvas.KeepAcrossScenes();
  TitleState::Get().Hold(canvas);
  Input::Get().BackCapture = {canvas, [&canvas, onBack = std::move(onBack)] { onBack(canvas); }};
  return canvas;
}

}  // namespace tavomi
