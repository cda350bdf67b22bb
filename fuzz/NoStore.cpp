// The fuzz targets open no store: the run's state holds one, so its few functions are here as
// nothing at all. Stands in for StoreInterface.cpp, which would bring the links and the store's
// controller with it.
#include "app/StoreInterface.h"

void StoreInterface::Rate() {}

void StoreInterface::OtherApps() {}

void StoreInterface::Cross() {}

std::string StoreInterface::WebPage() { return {}; }

bool StoreInterface::OpenLink(const std::string&) { return false; }
