/*
 * Passes writes to the inner store and marks the mirror stale; Poll or the destructor then starts
 * one sync for however many writes came before.
 */
#include "engine/web/WebSyncedStore.h"

#include "engine/web/WebPage.h"

namespace fs {

WebSyncedStore::WebSyncedStore(std::unique_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {
}

WebSyncedStore::~WebSyncedStore() {
    inner_.reset(); // the file is closed and whole before it goes
    if (dirty_) Sync();
}

void WebSyncedStore::SetInt(const std::string& key, int value) {
    inner_->SetInt(key, value);
    dirty_ = true;
}

void WebSyncedStore::SetString(const std::string& key, const std::string& value) {
    inner_->SetString(key, value);
    dirty_ = true;
}

void WebSyncedStore::DeleteKey(const std::string& key) {
    inner_->DeleteKey(key);
    dirty_ = true;
}

void WebSyncedStore::Batch(const std::function<void()>& fn) {
    inner_->Batch(fn);
    // Set without knowing whether fn wrote anything.
    dirty_ = true;
}

void WebSyncedStore::Poll() {
    inner_->Poll();
    if (dirty_) Sync();
}

void WebSyncedStore::Sync() {
    // Cleared even when saves are blocked, so nothing is tried again until the next write.
    dirty_ = false;
    if (!WebPage::savesBlocked()) WebPage::SyncSaves();
}

} // namespace fs
