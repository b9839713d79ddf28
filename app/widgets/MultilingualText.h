#pragma once
// The scene-file side of a localised widget: it takes its text key from the
// "multilingual_key" custom property, with ten empty arguments so that
// unfilled placeholders vanish, and reports a widget whose file gave none.
#include "app/common/MultilingualDelegate.h"
#include "platform/reader/ReaderCallbacks.h"

namespace lanterra {

class MultilingualText : public MultilingualDelegate,
                         public stage::NodeLoaderListener,
                         public stage::MemberVariableAssigner {
public:
    static constexpr const char* KeyProperty = "multilingual_key";

    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onAssignCCBCustomProperty(stage::Ref* target, const std::string& name,
                                   const stage::PropertyData& value) override;

protected:
    // The node this text belongs to, to recognise properties aimed at it.
    virtual const stage::Ref* self() const = 0;
};

}  // namespace lanterra
