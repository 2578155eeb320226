#pragma once

#include <memory>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// Keeps ready-made copies of templates. A copy is in use while it is active, so the way to hand
/// one back is to deactivate it.
class ObjPool final : public Behaviour {
public:
    /// The copies of one template.
    class Pool {
    public:
        explicit Pool(Template pooledObject, int pooledAmount = 20, bool willGrow = true)
            : pooledObject(std::move(pooledObject)),
              pooledAmount(pooledAmount),
              willGrow(willGrow) {}

        Template pooledObject;
        int pooledAmount;
        bool willGrow;
        /// When off, the copies are root objects.
        bool setParent = true;

        void CreateNewPool(const Ref<SceneObject>& parent);
        /// A copy that is not in use, for the caller to activate. Empty if there is none and the
        /// pool may not grow.
        Ref<SceneObject> GetPooledObject();
        int activeCount() const;

    private:
        Ref<SceneObject> AddCopy();

        std::vector<Ref<SceneObject>> copies_;
        Ref<SceneObject> parent_;
    };

    static inline Ref<ObjPool> instance;

    /// Those that are here at its creation are built then.
    std::vector<std::shared_ptr<Pool>> pooledObjects;

    /// The index of the template's pool, which is made if there is none.
    int StartPoolingObject(const Template& objToPool, int pooledAmount, bool willGrow,
                           const Ref<SceneObject>& parent);
    /// -1, with a warning, if the template has no pool.
    int GetPooledObjectIndex(const Template& objToFind) const;
    int ActiveInPool(int poolNum) const { return pooledObjects.at(poolNum)->activeCount(); }

private:
    void OnCreate() override;
    int Find(const Template& pooledObject) const;
};
