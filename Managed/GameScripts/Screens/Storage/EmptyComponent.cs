// A component with no behaviour: a marker the storage prefabs carry.
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class EmptyComponent : MonoBehaviour {}
}
