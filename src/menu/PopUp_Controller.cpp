#include "menu/PopUp_Controller.h"

bool PopUp_Controller::isPopUpOpen = false;
