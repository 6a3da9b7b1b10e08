// The interface root's component: the interface camera and the root object whose local scale is the
// interface's scale.
using TarnuEngine;

namespace UIKit
{
    public class InterfaceRoot : MonoBehaviour
    {
        public Camera uiCamera;
        public GameObject rootObject;
    }
}
