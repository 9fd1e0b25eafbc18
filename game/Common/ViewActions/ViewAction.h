/*
 * Defines the base of live actions: something that can be played repeatedly and can reach the
 * project services.
 */
#pragma once

namespace Infrastructure {
class ProjectServicesProvider;
}

namespace Common::ViewActions {

// The live reaction made from one action description.
class ViewAction {
public:
    virtual ~ViewAction() = default;
    ViewAction(const ViewAction&) = delete;
    ViewAction& operator=(const ViewAction&) = delete;

    virtual void Play() = 0;

protected:
    explicit ViewAction(Infrastructure::ProjectServicesProvider& projectServicesProvider)
        : _projectServicesProvider(projectServicesProvider) {}

    // A reference, not ownership: the provider must outlive the actions that use it.
    Infrastructure::ProjectServicesProvider& _projectServicesProvider;
};

} // namespace Common::ViewActions
