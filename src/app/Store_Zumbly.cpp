/*
 * Names this store's own package; the link building is all inherited.
 */
#include "app/Store_Zumbly.h"

std::string Store_Zumbly::GetAppID() { return "com.quillmere.zumbly.grinwick"; }
