/*
 * Adds the restore button, its notice and its result line to the options box, and puts the
 * exchange that does the work on a separate object. A click hides the old result, shows the notice
 * and starts the exchange, which holds references to both texts.
 */
#include "scenes/menus/progress_restore_row.h"

#include "career/small_behaviours.h"
#include "fighter/first_start.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "services/progress_service.h"

namespace game {

using kit::at;

// The 110 of the row itself plus the gap of 20 that the options panel leaves above it. Change it
// together with the row's size.
float progressRestoreRowHeight() { return services::progressServiceConfigured() ? 130 : 0; }

void buildProgressRestoreRow(eng::Object& box, eng::Object& logic, float top) {
  auto& carrier = box.world().create("ProgressRestore", &logic);
  auto& exchange = carrier.add<services::AndroidID>();
  exchange.PlayerPrefStrings = services::AndroidID::standardKeys();
  // Enabled once the restore is done: the first-start defaults then fill what is missing.
  carrier.add<fighter::FirstTimeStartGame>().setEnabled(false);

  // The vertical pivot of 1 makes `top` the row's upper edge, not its centre.
  auto& row = kit::node(box, "ProgressRow", at(0.5f, 0.5f, 0, top, 620, 110, 0.5f, 1));
  auto& title = kit::text(row, "Title", at(0, 1, 0, 0, 250, 64, 0, 1),
                          {"Saved progress", "progress.title"}, 28, kit::theme::kTextDim);
  title.align = eng::TextWidget::Align::Left;
  auto& restore = kit::button(row, "RestoreProgressButton", at(1, 1, 0, 0, 340, 64, 1, 1),
                              {"Restore progress", "progress.restore"}, kit::Style::Blue);
  auto& notice =
      kit::text(row, "DownloadingGO", at(0.5f, 0, 0, 0, 620, 36, 0.5f, 0),
                {"Downloading your progress...", "progress.downloading"}, 24, kit::theme::kGold);
  auto& line = kit::text(row, "ProgressResult", at(0.5f, 0, 0, 0, 620, 36, 0.5f, 0), {"", ""}, 24,
                         kit::theme::kText);
  // The notice and the result line occupy the same place at the row's bottom, so both start hidden
  // and the button's ShowGameObject swaps them.
  notice.object().setActive(false);
  line.object().setActive(false);
  exchange.DownloadingGO = &notice.object();
  exchange.ResultText = &line;
  // Looked up once, hidden objects included, so the gold label must exist before this row is
  // built. Without it, nothing is added to the refresh list.
  if (auto* gold = box.world().findIncludingHidden("CoinsEarnedText"))
    exchange.RefreshOnRestore.emplace_back(gold);

  auto& show = restore.object().add<career::ShowGameObject>();
  show.ShowGameObjectGO = {&notice.object()};
  show.HideGameObjectsGO = {&line.object()};
  restore.onClick(&show, "Show");
  restore.onClick(&exchange, "FirstTime");
  // The row and its carrier are built in either case, and only the row's visibility depends on the
  // service. This agrees with the height of 0 reported above.
  row.setActive(services::progressServiceConfigured());
}

}  // namespace game
