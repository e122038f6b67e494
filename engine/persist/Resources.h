#pragma once
// Assets by relative path under Paths::AssetsFolder(): text, JSON, listings, and a typed cache
// other engine modules fill through registered loaders.
//
// Paths use '/' and stay inside the assets folder: an absolute path or one with a ".." part is
// refused with an AssetError naming it (by every function here).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& path, const std::string& message)
        : std::runtime_error(message), path_(path) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class Resources {
public:
    // The whole file, or nullopt when it is missing or unreadable (nothing is logged).
    static std::optional<std::string> LoadText(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);
    // Regular files directly in `folder` whose name ends in `extension` (".json" or "json"; empty
    // for all), as sorted relative paths ready for LoadText. A missing folder lists nothing.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension = "");
    // Parsed JSON; throws AssetError naming the file when it is missing or, for a parse error,
    // naming the line, column and byte where parsing failed.
    static nlohmann::json LoadJson(const std::string& relativePath);

    // The absolute path of an asset; throws AssetError when the path escapes the assets folder.
    static std::filesystem::path Resolve(const std::string& relativePath);

    // Typed cache: Load<T>(path) calls the loader registered for T once per path and keeps the
    // result until ClearCache(). A loader may throw (AssetError preferred) or return null (then
    // nothing is cached). Load<T> without a registered loader throws AssetError.
    // Registering again replaces the loader; UnregisterLoader<T> removes it (cached items stay).
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        RegisterErased(typeid(T),
                       [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
                           return loader(path);
                       });
    }
    template <class T> static void UnregisterLoader() { RegisterErased(typeid(T), nullptr); }
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    static void ClearCache();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static void RegisterErased(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
};

} // namespace Engine
