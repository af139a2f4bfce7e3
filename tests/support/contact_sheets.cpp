/*
 * Draws every sprite into a grid of captioned cells, one picture per family, where the family is
 * the part of the name before the first slash. One host serves all families in turn: it is resized
 * to the rows needed, started, captured and killed before the next.
 */
#include "support/contact_sheets.hpp"

#include <map>
#include <vector>

#include "engine/host/test_host.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/label.hpp"

namespace engine {
namespace {

constexpr int kColumns = 6;
constexpr Vec2 kCellSize{Screen::kWidth / kColumns, 200};
constexpr Vec2 kPictureSize{160, 160};
/// Shows up both the dark outlines and the white sprites that the game tints.
constexpr Color kBackdrop = Color::Hex(0x8c9aa3);

void AddCell(Node& sheet, int index, const std::string& name) {
  // Cells are placed by their centres from the top left corner, with y growing upwards. Index 7 is
  // column 1, row 1, so its centre is 1.5 cell widths across and 300 down.
  Node& cell = sheet.AddChild(name).SetAnchor({0, 1}).SetAnchoredPosition(
      (Vec2(index % kColumns, index / kColumns) + 0.5f) * Vec2(kCellSize.x, -kCellSize.y));
  const Sprite sprite = Sprite::Load(name);
  cell.AddChild()
      .SetPosition({0, 12})
      .SetSize(glm::min(sprite.Size(), kPictureSize))
      .Add<Image>(sprite)
      .SetKeepAspect();
  auto& caption = cell.AddChild().SetPosition({0, -82}).SetSize({kCellSize.x - 8, 30}).Add<Label>();
  caption.SetText(name.substr(name.find('/') + 1)).SetAutoSize(10, 20).SetColor(kBlack);
}

}  // namespace

void SaveContactSheets(const std::string& folder) {
  std::map<std::string, std::vector<std::string>> families;
  for (const std::string& name : Sprite::Names())
    families[name.substr(0, name.find('/'))].push_back(name);

  TestHost host;
  for (const auto& [family, names] : families) {
    const int count = static_cast<int>(names.size());
    // Rounds up: 13 sprites give 18 / 6 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    host.Resize(rows * kCellSize.y);
    host.Start([&](Node& root) {
      View::SetBackground(kBackdrop);
      Node& sheet = Canvas::Create(root, "sheet", CanvasMode::Overlay);
      for (int i = 0; i < count; ++i) AddCell(sheet, i, names[i]);
    });
    host.SaveScreenshot(folder + "/" + family + ".png");
    host.Kill();
  }
}

}  // namespace engine
