#pragma once
#include <vector>

namespace engine::ecs {

class Systems;

// A system field filled in by Systems::Inject.
class IInjectField {
public:
    virtual ~IInjectField() = default;
    virtual void Inject(Systems& systems) = 0;
};

// Base of a system with injected fields; each field registers itself here when constructed.
class InjectHost {
public:
    InjectHost() = default;
    InjectHost(const InjectHost&) = delete;
    InjectHost& operator=(const InjectHost&) = delete;
    virtual ~InjectHost() = default;

    void RegisterField(IInjectField& field) { _fields.push_back(&field); }
    void InjectFields(Systems& systems) {
        for (IInjectField* field : _fields) field->Inject(systems);
    }

private:
    std::vector<IInjectField*> _fields;
};

} // namespace engine::ecs
