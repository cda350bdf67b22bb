/*
 * Names the Google Play package, also quoted by builds without a store variant.
 */
#include "app/Store_GooglePlay.h"

std::string Store_GooglePlay::GetAppID() { return "com.quillmere.grinwick"; }
