#pragma once

#include <functional>
#include <list>

#include "engine/ui/pointer_events.h"

namespace ember {

/// Tells whoever has subscribed what the pointer does on the strike bar.
class PanelStrikeEvent : public Component, public DropHandler, public PressHandler, public HoverHandler {
public:
    using PanelAction = std::function<void(const PointerEvent&)>;
    /// Insert a handler to subscribe, and erase it by its iterator to stop.
    using Subscribers = std::list<PanelAction>;

    static inline Subscribers OnDropAction, OnDownAction, OnUpAction, OnEnterAction, OnExitAction;

    void onDrop(const PointerEvent& event) override { raise(OnDropAction, event); }
    void onPointerDown(const PointerEvent& event) override { raise(OnDownAction, event); }
    void onPointerUp(const PointerEvent& event) override { raise(OnUpAction, event); }
    void onPointerEnter(const PointerEvent& event) override { raise(OnEnterAction, event); }
    void onPointerExit(const PointerEvent& event) override { raise(OnExitAction, event); }

private:
    /// Goes through a copy, so that a handler may unsubscribe.
    static void raise(const Subscribers& subscribers, const PointerEvent& event) {
        for (const PanelAction& action : Subscribers(subscribers)) action(event);
    }
};

}  // namespace ember
