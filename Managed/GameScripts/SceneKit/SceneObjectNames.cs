// The names of the scene objects the scene scripts find by name, and their log texts.
namespace GameScripts.SceneKit
{
    public static class SceneObjectNames
    {
        // The scene's main camera, whose Camera2D is the view area of the backdrops and view effects.
        public const string MainCameraName = "Main Camera";

        // The view effects' bounds object (its ViewBounds holds the highest top edge).
        public const string ViewBoundsName = "ViewBounds";
        public const string ViewBoundsMissingText = "No view bounds object: the view effect does not play";
        // The backdrop stage: its root and its three layers.
        public const string StageRootName = "BackdropStage";
        public const string FirstLayerName = "BackdropNear";
        public const string SecondLayerName = "BackdropMiddle";
        public const string ThirdLayerName = "BackdropFar";
        public const string PlaceholderLogText = "Building a placeholder backdrop stage";
    }
}
