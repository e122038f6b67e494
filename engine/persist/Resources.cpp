/*
 * Reads files from under the assets folder and keeps loaded assets in a shared cache. Paths are
 * checked and normalised by CheckedRelative; LoadText, LoadJson and List go to the disk on each
 * call. LoadErased returns the cached object for a type and path or runs the loader that
 * RegisterErased stored for that type, so registration has to come first.
 */
#include "engine/persist/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/persist/JsonLimits.h"
#include "engine/persist/Paths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Cache {
    std::mutex mutex;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    // Keyed by type as well as path, so one file can be cached as two kinds of asset.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Checks the path stays inside the assets folder and returns it in normal form ("a/b.json").
fs::path CheckedRelative(const std::string& relativePath) {
    const fs::path path(relativePath);
    if (relativePath.empty()) throw AssetError(relativePath, "Asset path '' is empty");
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        throw AssetError(relativePath, "Asset path '" + relativePath +
                                           "' is absolute; asset paths are relative to the assets folder");
    // Looks at the path as written, so "a/../b" is refused although it would normalise to "b".
    for (const fs::path& part : path)
        if (part == "..")
            throw AssetError(relativePath, "Asset path '" + relativePath + "' leaves the assets folder");
    return path.lexically_normal();
}

} // namespace

fs::path Resources::Resolve(const std::string& relativePath) {
    const fs::path relative = CheckedRelative(relativePath);
    return Paths::AssetsFolder() / relative;
}

std::optional<std::string> Resources::LoadText(const std::string& relativePath) {
    const fs::path file = Resolve(relativePath);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets the fail bit on out, not the bad bit on in, so it gives an empty string
    // and not nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

// Also true for a folder, for which LoadText gives nullopt.
bool Resources::Exists(const std::string& relativePath) {
    std::error_code ec;
    return fs::exists(Resolve(relativePath), ec);
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) {
    // CheckedRelative rejects an empty path, so the assets folder itself is handled apart.
    const fs::path relative = folder.empty() || folder == "." ? fs::path() : CheckedRelative(folder);
    const fs::path dir = Paths::AssetsFolder() / relative;
    std::string ext = extension;
    if (!ext.empty() && ext.front() != '.') ext.insert(ext.begin(), '.');

    std::vector<std::string> result;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // A name that is nothing but the extension is left out.
        if (!ext.empty() &&
            (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0))
            continue;
        result.push_back((relative / name).generic_string());
    }
    std::sort(result.begin(), result.end());
    return result;
}

nlohmann::json Resources::LoadJson(const std::string& relativePath) {
    const std::optional<std::string> text = LoadText(relativePath);
    if (!text)
        throw AssetError(relativePath, "Asset '" + relativePath + "': cannot read '" +
                                           Resolve(relativePath).string() + "'");
    return ParseJson(*text, relativePath);
}

void Resources::RegisterErased(std::type_index type, ErasedLoader loader) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // An empty loader removes the registration; items already cached stay.
    if (loader)
        cache.loaders[type] = std::move(loader);
    else
        cache.loaders.erase(type);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
    // The normal form is the key, so "a/./b.json" and "a/b.json" share one object.
    const std::string key = CheckedRelative(path).generic_string();
    Cache& cache = TheCache();
    ErasedLoader loader;
    {
        std::lock_guard lock(cache.mutex);
        if (const auto it = cache.items.find({type, key}); it != cache.items.end()) return it->second;
        const auto found = cache.loaders.find(type);
        if (found == cache.loaders.end())
            throw AssetError(path, "Asset '" + path + "': no loader registered for type " + type.name());
        // Copied, so it stays valid if the type is registered again once the lock is gone.
        loader = found->second;
    }
    // Called without the lock: a loader may load other assets.
    std::shared_ptr<void> item = loader(key);
    // Null is not cached, so the next call runs the loader again.
    if (!item) return nullptr;
    std::lock_guard lock(cache.mutex);
    // Two threads may have loaded the same asset at once; the first to arrive is kept and both get
    // that one.
    return cache.items.try_emplace({type, key}, std::move(item)).first->second;
}

void Resources::ClearCache() {
    Cache& cache = TheCache();
    // Declared before the lock and so destroyed after it, which lets an asset's destructor call
    // back into the cache without a deadlock. Objects still held elsewhere live on.
    decltype(cache.items) old; // released outside the lock
    std::lock_guard lock(cache.mutex);
    old.swap(cache.items);
}

} // namespace Engine
