#pragma once
// The player's record: wins, losses and twos chopped, one row each,
// centred on the window.
//
// Opened by the home screen and the table:
//   if (auto* dialog = StatisticsDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <string>
#include <utility>
#include <vector>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Text;
}

namespace lanterra {

class MultilingualLabel;

class StatisticsDialog : public gx::dialog::Dialog,
                         public gx::BackButtonListener<StatisticsDialog>,
                         public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "home-scene/layers/StatisticsDialog.json";
    static constexpr const char* Font = "MyriadPro-BoldCond.ttf";
    static constexpr float FontSize = 20;
    static constexpr float RowSpacing = 40;
    // Names stand this far left of the centre, values this far right.
    static constexpr float ColumnOffset = 150;

    using Row = std::pair<MultilingualLabel*, stage::Text*>;

    static StatisticsDialog* create();
    // Null when the scene file is unusable.
    static StatisticsDialog* openNode();

    bool init() override;
    void onEnter() override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
    void onBackButtonPressed() override;

    const std::vector<Row>& getRows() const { return rows_; }

private:
    void rebuildRows();
    void addRow(const std::string& key, unsigned count);

    std::vector<Row> rows_;
};

}  // namespace lanterra
