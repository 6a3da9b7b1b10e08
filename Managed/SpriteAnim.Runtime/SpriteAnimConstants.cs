// The kit's own literals: names, path separators and message texts, shared with the game's scripts
// and the sample data.
namespace SpriteAnim
{
    public static class SpriteAnimConstants
    {
        // Component paths: the root's path, and the separator put before each name below it.
        public const string RootPath = "";
        public const string PathSeparator = "/";
        // Joins a state's name, a component path and a sub-clip's name into a sub-clip state's name,
        // and a queued clone's source name and clone number.
        public const string StateNameJoiner = ":";
        public const string DefaultSlotName = "Sprite";
        public const string DefaultGroupLabel = "Sprites";
        public const string DefaultComponentName = "Component";

        public const string LibraryFindMessage = "Looking up the sprite library of instance id ";
        public const string MissingMaterialSlotMessage = "No sprite material template is registered for the material mode ";
        public const string TextureIdOverflowMessage = "More than 8191 sprite textures: no further texture ids are issued, the texture is drawn as texture id 0";
        public const string OldClipWarning = "Upgrading the sprite clip stored before version 0.43: ";
        public const string UpgradeFailedMessage = "The upgrade of the sprite clip failed: ";
        public const string ClipUpgradedMessage = "Upgraded the sprite clip to version ";
        public const string BadClipDataMessage = "The sprite clip holds bad data, skipped: ";
        public const string NoStateMessage = "The sprite animation has no state named ";
        public const string NullClipMessage = "A null sprite animation clip cannot be added to the game object ";
        // The script messages a collision node controller sends, by node event code.
        public static readonly string[] NodeEventMessages =
        {
            "OnNodeMouseEnter", "OnNodeMouseOver", "OnNodeMouseExit", "OnNodeMouseDown", "OnNodeMouseUp",
            "OnNodeMouseUpAsButton", "OnNodeMouseDrag", "OnNodeTriggerEnter", "OnNodeTriggerStay", "OnNodeTriggerExit",
            "OnNodeCollisionEnter", "OnNodeCollisionStay", "OnNodeCollisionExit", "OnNodeControllerHit",
        };
        public const string DuplicateFontCharMessage = "A bitmap font holds a char id more than once, the first is kept: ";
        public const string TooManyLayersMessage = "A sprite transform is driven by more than 32 layers: the lowest layers blend as one";
    }
}
