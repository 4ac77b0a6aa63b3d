/*
 * Gives each reading thread a slot for its announcement and delays the deletion of retired objects
 * while a slot still names them.
 */
#include "stores/Hazard.h"

namespace quillmark {

Hazard::Slot& Hazard::claimSlot() {
    // A slot given back by an ended thread is taken over before a new one is made.
    Slot* slot = slots_.load();
    while (slot && slot->taken.exchange(true)) slot = slot->next;
    if (!slot) {
        slot = new Slot;
        slot->next = slots_.load();
        // A failed exchange reloads slot->next with the current head, so the retry needs no other
        // step.
        while (!slots_.compare_exchange_weak(slot->next, slot)) {
        }
    }
    OwnSlot::set(slot);
    return *slot;
}

bool Hazard::isAnnounced(const void* object) {
    for (const Slot* slot = slots_.load(); slot; slot = slot->next) {
        if (slot->announced.load() == object) return true;
    }
    return false;
}

Reclaimer::~Reclaimer() {
    for (const Retired& retired : heldBack_) retired.deleter(retired.object);
}

void Reclaimer::retire(void* object, Deleter deleter) {
    // While anything is held back, this shortcut is closed, so that each retire also retries the
    // older objects.
    if (!holdsAny_.load(std::memory_order_relaxed) && !Hazard::isAnnounced(object)) {
        deleter(object);
        return;
    }
    const std::scoped_lock lock(mutex_);
    heldBack_.push_back({object, deleter});
    std::erase_if(heldBack_, [](const Retired& retired) {
        if (Hazard::isAnnounced(retired.object)) return false;
        retired.deleter(retired.object);
        return true;
    });
    holdsAny_.store(!heldBack_.empty(), std::memory_order_relaxed);
}

}  // namespace quillmark
