#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/routine.h"

namespace VNL::DataAndRepository {

/// A record that a repository can find again.
class EntityBase {
public:
    virtual ~EntityBase() = default;
    const std::string& Id() const { return id; }

protected:
    explicit EntityBase(std::string id) : id(std::move(id)) {}

private:
    std::string id;
};

template <class T>
using EntityList = std::vector<std::shared_ptr<T>>;

/// Owns the lists of entities and writes them somewhere.
class IDataContext {
public:
    virtual ~IDataContext() = default;
    /// Awaiting it passes on a failure as an exception.
    virtual Routine Save() = 0;

    /// The live list: changes made through it are seen by the next `Save`.
    template <class T>
    EntityList<T>& Set() {
        return *static_cast<EntityList<T>*>(ListOf(typeid(T)));
    }

protected:
    /// The `EntityList` of that entity type.
    virtual void* ListOf(std::type_index type) = 0;
};

/// The entities of one type in a data context. Nothing is written until `Save`.
template <class T>
class BaseRepository {
public:
    explicit BaseRepository(std::shared_ptr<IDataContext> context) : context(std::move(context)) {}

    EntityList<T>& GetEntities() const { return context->Set<T>(); }
    void Add(std::shared_ptr<T> entity) { GetEntities().push_back(std::move(entity)); }

    bool Delete(const std::shared_ptr<T>& entity) {
        EntityList<T>& entities = GetEntities();
        const auto found = std::ranges::find(entities, entity);
        if (found == entities.end()) return false;
        entities.erase(found);
        return true;
    }

    /// Replaces the first entity with the same id. Without one, it logs and changes nothing.
    void Modify(std::shared_ptr<T> entity) {
        EntityList<T>& entities = GetEntities();
        const auto found = std::ranges::find(entities, entity->Id(), &T::Id);
        if (found == entities.end()) return LogError("REPOSITORY: Modify failure: no entity " + entity->Id());
        *found = std::move(entity);
    }

    Routine Save() { return context->Save(); }

private:
    std::shared_ptr<IDataContext> context;
};

}  // namespace VNL::DataAndRepository
