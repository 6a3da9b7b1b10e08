// Swipes a row of equally spaced pages: the content follows the finger across the drag plane, and
// on release glides to the page that the position and the swipe speed choose, wrapping from the
// last page to the first and back when looping. Page i shows at content local x = startX - i x
// pageWidth. The page container on the content hands over the spacing and the count.
using TarnuEngine;

namespace UIKit
{
    public class UISwipeDrag : MonoBehaviour
    {
        // A release faster than this (local units a second) is a flick.
        const float FlickSpeed = 200.0f;
        const float GlideStrength = 5.0f;

        public string stopMessage = UIMessages.SwipeStopMessage;
        public string stateMessage = UIMessages.SwipeStateMessage;
        public string pageMessage = UIMessages.PageShownMessage;
        public Transform content;
        public bool loop;
        // -1 idle after a size change, 1 gliding, 0 stopped by a press.
        public int motion = -1;
        public Vector3 dragScale = Vector3.One;
        public int pageCount;
        public int pageWidth;
        public float startX;
        float pressTime;
        float pressX;
        Vector3 lastDragPoint;
        Plane dragPlane;

        public int PageCount { get { return pageCount; } }

        public int PageWidth { get { return pageWidth; } }

        public bool Loop
        {
            get { return loop; }
            set { loop = value; }
        }

        public int Motion { get { return motion; } }

        public void SetSpacingAndCount(Transform content, int pageWidth, int pageCount)
        {
            this.content = content;
            this.pageWidth = pageWidth;
            this.pageCount = pageCount;
        }

        public void ResetMotion() { motion = -1; }

        // The content's local x at page 0 and at the last page, from the spacing as it stands (also
        // when the data sets it).
        float MaxX { get { return startX; } }

        float MinX { get { return startX - pageWidth * (pageCount - 1); } }

        public float PageX(int index) { return startX - index * pageWidth; }

        // Page 0 while there is no spacing.
        public int CurrentPage()
        {
            if (pageWidth <= 0 || content == null)
                return 0;
            return (int)((startX - content.LocalPositionGetter().x) / pageWidth);
        }

        public void JumpToPage(int index)
        {
            if (index < 0 || index >= pageCount || content == null)
                return;
            Stop(false);
            Vector3 at = content.LocalPositionGetter();
            content.LocalPositionSetter(new Vector3(PageX(index), at.y, at.z));
        }

        public void GlideToPage(int index)
        {
            if (index < 0 || index >= pageCount || content == null)
                return;
            Stop(false);
            Vector3 at = content.LocalPositionGetter();
            GlideTo(PageX(index), at.y, at.z);
        }

        void GlideTo(float x, float y, float z)
        {
            motion = 1;
            SpringMover mover = SpringMover.Begin(content.GameObjectGetter(), new Vector3(x, y, z), GlideStrength);
            mover.ignoreTimeScale = true;
            mover.worldSpace = false;
            content.SendMessage(stateMessage, new UISwipeState { targetX = x, moving = true }, UIMessages.DontRequireReceiver);
        }

        void Stop(bool clearMotion)
        {
            if (clearMotion)
                motion = 0;
            SpringMover mover = content.GetComponent<SpringMover>();
            if (mover != null)
                mover.enabled = false;
            content.SendMessage(stateMessage, new UISwipeState { moving = false }, UIMessages.DontRequireReceiver);
        }

        bool CanSwipe()
        {
            return pageCount > 1 && pageWidth > 0 && content != null && enabled && GameObjectGetter().activeInHierarchy;
        }

        protected void OnPress(bool pressed)
        {
            if (loop)
                RestoreWrapLayout();
            if (!CanSwipe())
                return;
            if (pressed)
                BeginPress();
            else
                Release();
        }

        void BeginPress()
        {
            content.SendMessage(stopMessage, null, UIMessages.DontRequireReceiver);
            Stop(true);
            lastDragPoint = UICamera.lastRaycastHit.PointGetter();
            pressTime = Time.timeSinceLevelLoad;
            pressX = content.LocalPositionGetter().x;
            dragPlane = DragPlane.FacingInterfaceCamera(lastDragPoint);
        }

        void Release()
        {
            Vector3 at = content.LocalPositionGetter();
            float x = at.x;
            int page = 0;
            float speed = (x - pressX) / (Time.timeSinceLevelLoad - pressTime);
            bool flick = Mathf.Abs(speed) > FlickSpeed;
            if (x <= MinX)
            {
                x = MinX;
                page = pageCount - 1;
                if (loop && flick)
                {
                    page = 0;
                    x = startX;
                    content.LocalPositionSetter(new Vector3(at.x + startX + pageWidth * pageCount, at.y, at.z));
                    PlacePage(pageCount - 1, new Vector3(-pageWidth, at.y, at.z));
                }
            }
            else if (x >= MaxX)
            {
                x = MaxX;
                page = 0;
                if (loop && flick)
                {
                    page = pageCount - 1;
                    x = startX - page * pageWidth;
                    content.LocalPositionSetter(new Vector3(at.x + startX - pageWidth * pageCount, at.y, at.z));
                    PlacePage(0, new Vector3(pageWidth * pageCount, at.y, at.z));
                }
            }
            else
            {
                float p = (x - startX) / pageWidth;
                if (flick)
                    p = speed > 0.0f ? Mathf.Ceiling(p) : Mathf.Floor(p);
                page = -(int)System.Math.Round(p, System.MidpointRounding.ToEven);
                x = startX - page * pageWidth;
            }
            content.SendMessage(pageMessage, page, UIMessages.DontRequireReceiver);
            Vector3 now = content.LocalPositionGetter();
            GlideTo(x, now.y, now.z);
        }

        // The finger's movement across the drag plane (the reported delta is not used), taken into
        // the content's axes and scaled per axis there.
        protected void OnDrag(Vector2 delta)
        {
            if (!CanSwipe())
                return;
            Vector3 offset;
            if (!DragPlane.Step(dragPlane, ref lastDragPoint, out offset))
                return;
            Vector3 local = Vector3.ComponentProduct(content.InverseTransformDirection(offset), dragScale);
            content.PositionSetter(content.PositionGetter() + content.TransformDirection(local));
        }

        // Keeps the wrap-around neighbours in place while looping: the last page before page 0
        // when the content shows the gap left of it, page 0 after the last page at the far end.
        protected void LateUpdate()
        {
            if (pageCount <= 1 || pageWidth <= 0 || !loop || content == null)
                return;
            RestoreWrapLayout();
            float x = content.LocalPositionGetter().x;
            if (x > 0.0f && x < pageWidth)
                PlacePageX(pageCount - 1, -pageWidth);
            if (x <= -(pageCount - 1) * pageWidth)
                PlacePageX(0, pageWidth * pageCount);
        }

        // Page 0 at local x 0 and the last page at its own place in the row.
        void RestoreWrapLayout()
        {
            PlacePageX(0, 0.0f);
            PlacePageX(pageCount - 1, pageWidth * (pageCount - 1));
        }

        GameObject PageObject(int index)
        {
            if (content == null)
                return null;
            UITabGroup pages = content.GetComponent<UITabGroup>();
            GameObject[] list = pages != null ? pages.Pages : null;
            return list != null && index >= 0 && index < list.Length ? list[index] : null;
        }

        void PlacePageX(int index, float x)
        {
            GameObject page = PageObject(index);
            if (page == null)
                return;
            Vector3 at = page.transform.LocalPositionGetter();
            page.transform.LocalPositionSetter(new Vector3(x, at.y, at.z));
        }

        void PlacePage(int index, Vector3 position)
        {
            GameObject page = PageObject(index);
            if (page != null)
                page.transform.LocalPositionSetter(position);
        }
    }
}
