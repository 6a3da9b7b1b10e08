#pragma once
// The application's well-known folders. The data folder comes from the command-line option
// "-data <folder>", else the environment variable TARNU_DATA_FOLDER, else "Data" in the bundle
// folder; the bundle folder is the data folder's parent, by default the executable's folder.
// Documents and Caches follow the XDG base directories.

#include <string>

// The folder of the running executable (/proc/self/exe), read once; a copy each call.
std::string ApplicationBundlePath();
// Each is computed once and cached.
const std::string& BundleFolderPath();
// $XDG_DATA_HOME/tarnu/Documents (XDG_DATA_HOME defaults to ~/.local/share).
const std::string& DocumentsFolderPath();
// $XDG_DATA_HOME/tarnu/Library.
const std::string& LibraryFolderPath();
// $XDG_CACHE_HOME/tarnu (XDG_CACHE_HOME defaults to ~/.cache).
const std::string& CachesFolderPath();

// The configured data folder, else JoinPath(bundle folder, "Data").
std::string GetDataPath();
// JoinPath(data path, "Raw").
std::string GetStreamingAssetsPath();
// The Documents folder, created with its parents when missing; empty when that fails.
std::string GetPersistentDataPath();
// The Caches folder, created with its parents when missing; empty when that fails.
std::string GetTemporaryCachePath();
