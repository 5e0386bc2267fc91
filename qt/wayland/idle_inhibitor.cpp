/*
 * Requests an idle inhibitor for the surface on construction and destroys it with the object,
 * which ends the inhibition.
 */
#include "qt/wayland/idle_inhibitor.h"

#include "idle-inhibit-unstable-v1-client-protocol.h"

namespace vorl {

IdleInhibitor::IdleInhibitor(zwp_idle_inhibit_manager_v1* manager, wl_surface* surface)
    : inhibitor_(zwp_idle_inhibit_manager_v1_create_inhibitor(manager, surface)) {}

IdleInhibitor::~IdleInhibitor() { zwp_idle_inhibitor_v1_destroy(inhibitor_); }

}  // namespace vorl
