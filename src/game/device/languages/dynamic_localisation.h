#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "engine/text/text_table.h"

enum class LocalisationAssetType { BUNDLE, CSV };

/// A text table that remote configuration names.
struct LocalisationAsset {
    using Type = LocalisationAssetType;

    int ver = 0;
    Type type = Type::BUNDLE;
    std::string name;
    std::string url;  ///< Empty for the content server.
};

/// Lays downloaded text tables over the packed ones. They are kept in the folder "Localisation" of the data folder, and
/// fetched again only when their version changes.
class DynamicLocalisation : public Component {
public:
    using AssetType = LocalisationAssetType;

    /// Where one table comes from and goes to.
    struct LocalisationAssetData {
        int version = 0;
        std::string assetName, assetPath, URL;
    };

    /// Fetches one table, keeps it on disk and reads it back.
    class AssetLoader {
    public:
        bool IsDownloaded = false;
        LocalisationAssetData data;

        virtual ~AssetLoader() = default;
        /// Takes the version, name, file and address of the table.
        virtual void AddAsset(const LocalisationAsset& asset) = 0;
        /// Ends when the transfer does; a failed one leaves the loader not downloaded.
        Routine DownloadAsset();
        /// None for a file that holds no table.
        virtual std::optional<localisation::TextTable> LoadAsset() = 0;
        /// Lets go of what the table was read from.
        virtual void UnloadAsset() {}
        /// The file is there, and of the version asked for.
        bool VerifyAssetVersion() const;

    protected:
        void Describe(const LocalisationAsset& asset, const std::string& fileName);
        /// Logs a transfer that failed.
        virtual void DownloadFailed() const;
    };

    /// A table inside a bundle of its own name.
    class AssetLoaderBundle : public AssetLoader {
    public:
        void AddAsset(const LocalisationAsset& asset) override;
        std::optional<localisation::TextTable> LoadAsset() override;

    protected:
        void DownloadFailed() const override;
    };

    /// A table as a CSV file.
    class AssetLoaderCSV : public AssetLoader {
    public:
        static constexpr std::string_view ASSET_EXTENSION = ".csv";

        void AddAsset(const LocalisationAsset& asset) override;
        std::optional<localisation::TextTable> LoadAsset() override;
    };

    struct AssetLoaderFactory {
        /// None for a type it does not know.
        static std::unique_ptr<AssetLoader> CreateAssetLoader(AssetType type);
    };

    static inline Ref<DynamicLocalisation> Instance;

    /// Raised when the extra texts are in place; not at all when there are none.
    Signal<> AssetsLoaded;

    /// A list that brings no new name or version changes nothing.
    void AddLocalisations(const std::vector<LocalisationAsset>& assets);
    bool IsAssetLoaded(const std::string& name) const { return localisationAssets.contains(name); }
    /// Of exactly that version; the path and the address are not compared.
    bool IsAssetLoaded(int version, const std::string& name, const std::string& path = {},
                       const std::string& address = {}) const;
    void StopAllProcess();
    /// Lays the collected tables over the packed ones and lets go of their sources.
    void Load();

    void OnCreate() override;

private:
    bool IsKnown(const LocalisationAsset& asset) const;
    bool Collect(AssetLoader& loader);
    void UnloadAll();
    Routine DownloadAll();

    std::vector<LocalisationAsset> assetData;  ///< The list applied last.
    std::vector<localisation::TextTable> localisations;
    std::map<std::string, int> localisationAssets;  ///< Versions by name.
    std::vector<std::shared_ptr<AssetLoader>> downloadRequests, loadRequests;
    std::size_t downloadIndex = 0;
};

/// Hands the remote list of tables to DynamicLocalisation, at start-up and after every fetch.
class LocalisationRemoteData : public Component {
public:
    /// The remote list's form.
    struct RemoteDataModel {
        std::vector<LocalisationAsset> assets;
    };

    void LoadDynamicLocalisation();

    void OnStart() override;
    void OnDestroy() override;
};
