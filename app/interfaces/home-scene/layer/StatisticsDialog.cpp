/*
 * Shows the player's stored counts as rows of a translated name and a number. Each time the dialog
 * enters the screen, rebuildRows drops the old rows, reads the counts afresh, has addRow create
 * the labels and then places them. rows_ holds plain pointers to labels that are children of the
 * dialog, so the list and the children must change together.
 */
#include "app/interfaces/home-scene/layer/StatisticsDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DataKey.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

void styleRowText(stage::Text* text) {
    text->setFontName(StatisticsDialog::Font);
    text->setFontSize(StatisticsDialog::FontSize);
    text->enableShadow({0, 0, 0, 255}, {1, -1}, 0);
    text->enableOutline({0, 0, 0, 255}, 1);
}

}  // namespace

StatisticsDialog* StatisticsDialog::create() {
    auto* dialog = stage::makeAutoreleased<StatisticsDialog>();
    dialog->init();
    return dialog;
}

StatisticsDialog* StatisticsDialog::openNode() {
    auto* dialog = dynamic_cast<StatisticsDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool StatisticsDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void StatisticsDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Statistics dialog");
    rebuildRows();
}

void StatisticsDialog::rebuildRows() {
    // Removing a label from its parent may destroy it, so the list is cleared right after and the
    // old pointers are not used again. Without this step a second entry would stack new rows over
    // the old ones.
    for (const Row& row : rows_) {
        row.first->removeFromParent();
        row.second->removeFromParent();
    }
    rows_.clear();
    addRow("statistics_dialog_wins", gx::get<Data<DataKey::Wins>>());
    addRow("statistics_dialog_losses", gx::get<Data<DataKey::Losses>>());
    addRow("statistics_dialog_chopped_twos", gx::get<Data<DataKey::ChoppedTwos>>());
    addRow("statistics_dialog_hinted_deals", gx::get<Data<DataKey::HintedDeals>>());
    // Rows stand centred on the dialog's middle, which is the window's.
    const stage::Size size = getContentSize();
    // Four rows 40 apart put the top one 60 above the middle, and the rows stand at +60, +20, -20
    // and -60. The size is unsigned, so an empty list would wrap round at the subtraction; the
    // rows added above rule that out.
    const float top = size.height / 2 + (rows_.size() - 1) * RowSpacing * 0.5f;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const float y = top - RowSpacing * k;
        rows_[k].first->setPosition({size.width / 2 - ColumnOffset, y});
        rows_[k].second->setPosition({size.width / 2 + ColumnOffset, y});
    }
}

void StatisticsDialog::addRow(const std::string& key, unsigned count) {
    auto* name = MultilingualLabel::create();
    styleRowText(name);
    // The name is set by its string-table key, while the value below is plain text because a
    // number needs no translation.
    name->setKey(key);
    // Names hang from their left edge and values from their right. With the column offset of 150,
    // a row thus fills a band 300 wide, and longer texts grow inwards from its two ends.
    name->setAnchorPoint({0, 0.5f});
    auto* value = stage::Text::create();
    styleRowText(value);
    value->setString(std::to_string(count));
    value->setAnchorPoint({1, 0.5f});
    addChild(name);
    addChild(value);
    // The order of the addRow calls is the order on screen, first row on top.
    rows_.emplace_back(name, value);
}

bool StatisticsDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(StatisticsDialog::onBackButtonPressed)});
}

void StatisticsDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
