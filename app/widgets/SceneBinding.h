#pragma once
// Binding of scene-file members and handlers by name. A scene file names a
// member without its underscores ("moneyLabel" for `moneyLabel_`) and a
// handler without its class ("onPlayPressed" for `HomeScene::onPlayPressed`),
// so a class lists each member and handler once, by its own identifier:
//
//   bool HomeScene::onAssignCCBMemberVariable(Ref*, const std::string& name, Node* node) {
//       return binding::assignMember(name, node, {LANTERRA_MEMBER(moneyLabel_)});
//   }
//   bool HomeScene::onResolveSelector(Ref*, const std::string& selector, Node*) {
//       return binding::resolveSelector(selector, {LANTERRA_HANDLER(HomeScene::onPlayPressed)});
//   }
//
// A member whose node is of the wrong kind stays unset and logs an
// assertion; the name still counts as taken, so the reader does not report
// it a second time. Unknown names are refused (false).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/scene/Node.h"
#include "platform/ui/Widget.h"

namespace lanterra::binding {

// "moneyLabel_" -> "moneyLabel"
std::string_view memberName(std::string_view identifier);
// "HomeScene::onPlayPressed" -> "onPlayPressed"
std::string_view selectorName(std::string_view qualified);

class MemberSlot {
public:
    template <class T>
    MemberSlot(std::string_view identifier, T*& member)
        : name_(memberName(identifier)), assign_([&member](stage::Node* node) {
              member = dynamic_cast<T*>(node);
              return member != nullptr;
          }) {}

    std::string_view name() const { return name_; }
    // False when the node is not of the member's kind.
    bool assign(stage::Node* node) const { return assign_(node); }

private:
    std::string_view name_;
    std::function<bool(stage::Node*)> assign_;
};

class HandlerSlot {
public:
    using TouchType = stage::Widget::TouchEventType;

    template <class Self, class Owner>
    HandlerSlot(std::string_view qualified, Self* self, void (Owner::*handler)())
        : name_(selectorName(qualified)),
          click_([self, handler](stage::Ref*) { (static_cast<Owner*>(self)->*handler)(); }) {}

    template <class Self, class Owner>
    HandlerSlot(std::string_view qualified, Self* self, void (Owner::*handler)(stage::Ref*))
        : name_(selectorName(qualified)), click_([self, handler](stage::Ref* sender) {
              (static_cast<Owner*>(self)->*handler)(sender);
          }) {}

    template <class Self, class Owner>
    HandlerSlot(std::string_view qualified, Self* self,
                void (Owner::*handler)(stage::Ref*, TouchType))
        : name_(selectorName(qualified)),
          touch_([self, handler](stage::Ref* sender, TouchType type) {
              (static_cast<Owner*>(self)->*handler)(sender, type);
          }) {}

    std::string_view name() const { return name_; }
    // Makes the handler the reader's active callback for the next block.
    void activate() const;

private:
    std::string_view name_;
    std::function<void(stage::Ref*)> click_;
    std::function<void(stage::Ref*, TouchType)> touch_;
};

bool assignMember(const std::string& name, stage::Node* node,
                  std::initializer_list<MemberSlot> members);
bool resolveSelector(const std::string& selector, std::initializer_list<HandlerSlot> handlers);

}  // namespace lanterra::binding

#define LANTERRA_MEMBER(member) ::lanterra::binding::MemberSlot(#member, member)
#define LANTERRA_HANDLER(handler) ::lanterra::binding::HandlerSlot(#handler, this, &handler)
