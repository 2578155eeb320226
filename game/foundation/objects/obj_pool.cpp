/*
 * Builds inactive copies of templates ahead of time and finds a free one on request. ObjPool holds
 * one Pool for each template it is asked to pool, and callers reach a pool by its index. No list
 * of used copies is kept: whether a copy is free is read from its active state.
 */
#include "game/foundation/objects/obj_pool.h"

#include <algorithm>

#include "platform/core/log.h"

void ObjPool::Pool::CreateNewPool(const Ref<SceneObject>& parent) {
    parent_ = parent;
    copies_.clear();
    for (int i = 0; i < pooledAmount; i++) AddCopy();
}

Ref<SceneObject> ObjPool::Pool::AddCopy() {
    const auto copy = pooledObject.Instantiate(setParent ? parent_ : nullptr);
    copy->SetActive(false);
    copies_.push_back(copy);
    return copy;
}

Ref<SceneObject> ObjPool::Pool::GetPooledObject() {
    for (const Ref<SceneObject>& copy : copies_) {
        // The copy is returned still inactive, so a second call before the caller activates it
        // gives the same one. Copies that are gone are passed over.
        if (copy && !copy->activeInHierarchy()) return copy;
    }
    if (willGrow) return AddCopy();
    Log::Warning("Pool empty.");
    return nullptr;
}

int ObjPool::Pool::activeCount() const {
    return std::ranges::count_if(
        copies_, [](const auto& copy) { return copy && copy->activeInHierarchy(); });
}

void ObjPool::OnCreate() {
    instance = this;
    // The loop runs over a copy of the list, so a pool added while these are built cannot
    // invalidate it.
    for (const auto& pool : std::vector(pooledObjects)) {
        pool->CreateNewPool(pool->setParent ? sceneObject()->AddChild(pool->pooledObject.name())
                                            : sceneObject());
    }
}

int ObjPool::Find(const Template& pooledObject) const {
    const auto found = std::ranges::find(pooledObjects, pooledObject, &Pool::pooledObject);
    return found == pooledObjects.end() ? -1 : static_cast<int>(found - pooledObjects.begin());
}

int ObjPool::StartPoolingObject(const Template& objToPool, int pooledAmount, bool willGrow,
                                const Ref<SceneObject>& parent) {
    // If the template already has a pool, the amount, willGrow and parent given here are ignored.
    if (Find(objToPool) < 0) {
        const auto pool = std::make_shared<Pool>(objToPool, pooledAmount, willGrow);
        pooledObjects.push_back(pool);
        pool->CreateNewPool(parent);
    }
    return Find(objToPool);
}

int ObjPool::GetPooledObjectIndex(const Template& objToFind) const {
    const int index = Find(objToFind);
    if (index < 0) Log::Warning("ObjNotPooled");
    return index;
}
