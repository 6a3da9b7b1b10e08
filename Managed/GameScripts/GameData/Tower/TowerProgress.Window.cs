// The window of floors the tower screens show: pages of 7 floors in 9 places. The first page
// begins with floor 1 twice; its positions are sorted. A shown floor without a record is skipped.
using System.Collections.Generic;

namespace GameScripts.GameData
{
    public partial class TowerProgress
    {
        const int PageFloors = 7;
        const int WindowPlaces = 9;
        const int FirstPageEnd = 8;

        // The marker positions of the shown floors; also sets windowFloors, windowLockFlags and the
        // window fields.
        public List<int> BuildFloorWindow(int towerId)
        {
            SelectTower(towerId);
            List<int> numbers = WindowFloorNumbers(towerId);
            var positions = new List<int>();
            BuildLockFlags(numbers);
            windowFloors.Clear();
            if (numbers.Count == 0)
                return positions;
            windowFirstFloor = numbers[0];
            bool firstPage = numbers.Count > 1 && numbers[0] == numbers[1];
            if (firstPage)
            {
                St_Tower first = FindFloor(towerId, numbers[0]);
                if (first != null)
                    windowFloors.Add(first);
            }
            for (int i = firstPage ? 1 : 0; i < numbers.Count; i++)
            {
                St_Tower floor = FindFloor(towerId, numbers[i]);
                if (floor == null)
                    continue;
                positions.Add(floor.markerBase + 5 * i - 1);
                windowFloors.Add(floor);
            }
            if (firstPage && positions.Count > 0)
            {
                positions.Add(positions[0]);
                positions.Sort();
            }
            return positions;
        }

        List<int> WindowFloorNumbers(int towerId)
        {
            var numbers = new List<int>();
            List<St_Tower> floors = Floors(towerId);
            if (currentFloor < FirstPageEnd)
            {
                numbers.Add(1);
                for (int n = 1; n <= System.Math.Min(floors.Count, FirstPageEnd); n++)
                    numbers.Add(n);
                windowCurrentIndex = currentFloor;
                windowEndIndex = FirstPageEnd;
                return numbers;
            }
            int offset = currentFloor % PageFloors;
            if (offset == 0)
                offset = PageFloors;
            int lastFloor = floors.Count > 0 ? floors[0].floorCount : 0;
            for (int i = 0; i < WindowPlaces; i++)
            {
                int number = currentFloor - offset + i;
                if (number > lastFloor)
                {
                    windowEndIndex = i;
                    continue;
                }
                numbers.Add(number);
                if (number == currentFloor)
                    windowCurrentIndex = i;
            }
            return numbers;
        }
    }
}
