/*
 * Declares a form with one input, a button and a cover that is up while the sign-up coroutine
 * waits.
 */
#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Signs the user up for the makers' newsletter.
class RegisterNewsletterScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Input, EmailField);
    VIEW(Group, ValidateButton);
    VIEW(Cover, LoadingLayout);

    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnValidateClick();

private:
    // Takes the address by value, so the coroutine holds its own copy while it is suspended.
    Task<bool> Register(std::string email);
    void SetWaiting(bool isWaiting);
};

}  // namespace torvek
