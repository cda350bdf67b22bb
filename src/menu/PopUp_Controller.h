#pragma once

// The base of every modal window.
class PopUp_Controller {
public:
    // A window is showing or about to show; lists and menu buttons ignore input meanwhile.
    static bool isPopUpOpen;
};
