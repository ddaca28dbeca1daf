#pragma once

#include <memory>
#include <vector>

#if !defined(_WIN32)
#define KVR_LIBRARY_API __attribute__((visibility("default")))
#elif defined(KVR_BUILDING_LIBRARY)
#define KVR_LIBRARY_API __declspec(dllexport)
#else
#define KVR_LIBRARY_API __declspec(dllimport)
#endif

/// Root of the library's classes, so that any of them can be deleted through one pointer type.
///
/// Throughout the library a `put` or `Add` copies its argument, and a `set` takes over the pointer and frees what it
/// replaces. `getAttributes` is the host's view of an object: what was never set is empty there.
class KVR_LIBRARY_API CDDBase {
public:
    virtual ~CDDBase();
};

/// An owned part of an object, copied along with it.
template <class Part>
class CDDPart : public std::unique_ptr<Part> {
public:
    CDDPart() = default;
    CDDPart(const CDDPart& other) : std::unique_ptr<Part>(other ? std::make_unique<Part>(*other) : nullptr) {}
    CDDPart& operator=(const CDDPart&) = delete;
};

/// Base of all lists and sets. They keep their entries in the order of arrival, repeats included.
template <class Entry>
class CDDSequence : public CDDBase {
public:
    const std::vector<Entry>& getEntries() const { return entries; }

protected:
    void append(const Entry& entry) {
        // Entries are large, and moving them at every doubling would cost as much as adding them.
        if (entries.size() == entries.capacity()) {
            entries.reserve(4 * entries.size() + 1);
        }
        entries.push_back(entry);
    }

    std::vector<Entry> entries;
};
