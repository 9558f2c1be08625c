/*
 * Copies the loaded tables out of ResourceManager, which must be initialized first.
 */
#include "core/data_manager.h"

#include "core/resource_manager.h"

void DataManager::InitializeManager() { Tables::operator=(*ResourceManager::Instance()); }
