/*
 * Forwards a close click to onClose, if one is set.
 */
#include "ui/online/saga/SagaResultPanel.h"

namespace torvek {

void SagaResultPanel::OnCloseClick() {
    if (onClose) onClose();
}

}  // namespace torvek

#include "moc_SagaResultPanel.cpp"
